/*
 * Turns presses and toggle changes into sounds, feedback and messages on the event bus. The
 * message components subscribe to the control beside them when they are created, and each press or
 * change then posts up to three messages, skipping those set to None. The multi-image button
 * instead fades a list of graphics that has to be collected beforehand.
 */
#include "ui/buttons/SceneButtons.h"

#include "core/bus/EventManager.h"
#include "engine/canvas/Image.h"
#include "services/audio/AudioManager.h"
#include "services/feedback/FeedbackPlayer.h"

namespace QuorvexGames::Valdrune {

namespace {

// An object hidden in the hierarchy makes no sound, though its messages are still posted.
void PlayIfShown(SoundType sound, const GameObject& source) {
    if (sound != SoundType::None && source.IsActiveInHierarchy())
        AudioManager::Instance().Play(sound);
}

} // namespace

void ButtonMessage::OnCreate() {
    // OnClick listens to Pressed and OnRelease to Clicked. The choice is made once here, so a
    // later change of reactionType has no effect.
    auto& button = GetObject().RequireComponent<Button>();
    (reactionType == ButtonReactionType::OnClick ? button.Pressed : button.Clicked)
        .Subscribe(this, &ButtonMessage::MessageSend);
}

void ButtonMessage::MessageSend() {
    PlayIfShown(sound, GetObject());
    EventManager& bus = EventManager::Instance();
    if (message != Message::None)
        bus.Event(message);
    if (windowToggle.windowType != WindowType::None)
        bus.Event(Message::ToggleWindow, windowToggle.windowType, windowToggle.state);
    if (uiElementToggle.uiElementType != UIElementType::None)
        bus.Event(Message::ToggleUIElement, uiElementToggle.uiElementType, uiElementToggle.state);
}

void ToggleMessage::OnCreate() {
    GetObject().RequireComponent<Toggle>().ValueChanged.Subscribe(this, [this](bool value) {
        MessageSend(value);
        if (image)
            image->Sprite = value ? onSprite : offSprite;
    });
}

void ToggleMessage::MessageSend(bool value) {
    PlayIfShown(sound, GetObject());
    if (message != Message::None)
        EventManager::Instance().Event(message, value);
    if (windowType != WindowType::None)
        EventManager::Instance().Event(Message::ToggleWindow, windowType, value);
}

void TapOnButton::PlayFeelFeedbacks() {
    GetObject().RequireComponent<FeedbackPlayer>().Play();
}

void MultiImageTargetGraphics::Collect() {
    // Inactive graphics are taken too, so that they already have the right tint when they are
    // shown. Graphics added later need another Collect, which replaces the whole list.
    const auto graphics = GetObject().GetComponentsInChildren<Graphic>(Inactive::Include);
    targetGraphics.assign(graphics.begin(), graphics.end());
}

void MultiImageButton::ShowState(ControlState state, bool instantly) {
    // Without the component beside it, the button shows no change of state at all.
    if (const auto* targets = GetComponent<MultiImageTargetGraphics>())
        for (const auto& graphic : targets->GetTargetGraphics())
            graphic->CrossFadeTint(TintOf(state), instantly ? 0 : TintSeconds);
}

} // namespace QuorvexGames::Valdrune
