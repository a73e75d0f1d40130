/*
 * Draws a button whose look follows its colour and its control state. `OnAttach` creates the face
 * that the other methods work on, so it has to run before a colour is set. `ShowState` animates
 * the face, and both it and `SetColor` go through `Recolor` when the picture itself must change.
 */
#include "ui/theme/ThemedButton.h"

#include "data/DataManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "services/audio/AudioManager.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

void PlayClick() {
    // The fallback plays only while `SoundState` is 1, and with neither manager present nothing
    // sounds.
    if (AudioManager* audio = AudioManager::TryInstance())
        audio->Play(SoundType::ButtonPress);
    else if (const DataManager* data = DataManager::TryInstance(); data && data->SoundState == 1)
        AudioMixer::Instance().Play(AudioClip::Named("button")); // The loading scene has no audio manager.
}

void ThemedButton::SetColor(Color color) {
    // An empty `_color` differs from every colour, so the first call always recolours; repeating a
    // colour builds no new sprite.
    if (std::exchange(_color, color) != color)
        Recolor();
}

void ThemedButton::SetSelected(bool selected) {
    SetColor(selected ? Theme::Main : Theme::Plain);
}

void ThemedButton::OnPointerClick(const PointerEvent& event) {
    if (AcceptsInput() && !Silent)
        PlayClick();
    Button::OnPointerClick(event);
}

void ThemedButton::OnAttach() {
    Button::OnAttach();
    Face = GetRect().CreateChild("Face").GetObject().AddComponent<Image>();
    const auto padTouchArea = [this] {
        // Each side gets half of what is missing: 80 by 60 yields 15 and 25, and 110 or more
        // yields 0.
        const Vec2 missing = glm::max(Theme::SmallestTouch - GetRect().Size(), 0.0f) / 2.0f;
        TargetGraphic->RaycastPadding = Insets::Symmetric(missing.x, missing.y);
    };
    GetRect().Resized.Subscribe(this, padTouchArea);
    padTouchArea();
}

void ThemedButton::ShowState(ControlState state, bool instantly) {
    const bool isPressed = state == ControlState::Pressed;
    // A large card gives way by about as much as a small button does.
    const Vec2 give = glm::min(Vec2(18, 16) / glm::max(GetRect().Size(), 1.0f), 0.11f);
    // A width of 300 gives way by 0.06; one of 100 would by 0.18 but is held to 0.11.
    const Vec3 scale(isPressed ? 1.0f - give : Vec2(1), 1);
    // A tween still running would go on writing the same scale.
    _squash.Kill();
    if (instantly)
        Face->GetTransform().SetLocalScale(scale);
    else
        _squash = Tweens::Scale(Face->GetTransform(), scale, isPressed ? 0.05f : 0.4f)
                      .SetEase(isPressed ? Ease::OutQuad : Ease::OutElastic)
                      .SetRealTime();
    Face->CrossFadeTint(isPressed ? Color::Hex(0xDDDDE6) : Color::White(), instantly ? 0 : TintSeconds);
    if (_looksDisabled != (state == ControlState::Disabled))
        Recolor();
}

void ThemedButton::Recolor() {
    // Noted even without a colour, or `ShowState` would call again at every change.
    _looksDisabled = State() == ControlState::Disabled;
    if (!_color)
        return;
    // `_color` is kept while the locked look is shown, so it returns once the button is enabled.
    const Color color = _looksDisabled ? Theme::Locked : *_color;
    Face->Sprite = Theme::ButtonShape(color);
    for (const Ref<Label>& label : {Caption, Value})
        if (label) {
            label->Style.OutlineColor = Theme::OutlineOn(color);
            label->CrossFadeTint(_looksDisabled ? Color::Hex(0xCDD3E4) : Color::White(), 0);
        }
}

} // namespace QuorvexGames::Valdrune
