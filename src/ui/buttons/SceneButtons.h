#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "core/bus/Message.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/controls/Button.h"
#include "services/audio/SoundType.h"
#include "ui/windows/WindowType.h"

// Controls that a layout configures completely: they reach the game through the bus alone.
namespace QuorvexGames::Valdrune {

/// `OnClick` is the moment the finger goes down.
enum class ButtonReactionType { OnRelease = 0, OnClick = 10 };

/// Beside a button. Whatever is `None` is left out.
class ButtonMessage final : public MyBehaviour {
public:
    struct WindowToggle {
        WindowType windowType = WindowType::None;
        bool state = false;
    };
    struct UIElementToggle {
        UIElementType uiElementType = UIElementType::None;
        bool state = false;
    };

    Message message;
    WindowToggle windowToggle;
    UIElementToggle uiElementToggle;
    ButtonReactionType reactionType = ButtonReactionType::OnRelease;
    SoundType sound = SoundType::None;

    explicit ButtonMessage(Message posted = Message::None) : message(posted) {}
    void MessageSend();

private:
    void OnCreate() override;
};

/// Beside a toggle, whose new value goes with what it posts.
class ToggleMessage final : public MyBehaviour {
public:
    Message message = Message::None;
    WindowType windowType = WindowType::None;
    SoundType sound = SoundType::None;
    Ref<Image> image; ///< Optional.
    Sprite onSprite, offSprite;

    void MessageSend(bool value);

private:
    void OnCreate() override;
};

/// The pointer events of an area are those of the engine's own component.
using CustomEventTrigger = PointerArea;

/// Plays the feedback player on its object at every press.
class TapOnButton final : public Component, public IPointerHandler {
public:
    void PlayFeelFeedbacks();
    void OnPointerDown(const PointerEvent&) override { PlayFeelFeedbacks(); }
};

/// The graphics that a `MultiImageButton` on its object tints.
class MultiImageTargetGraphics final : public Component {
public:
    /// Takes every graphic at and below its object.
    void Collect();
    const std::vector<Ref<Graphic>>& GetTargetGraphics() const { return targetGraphics; }

private:
    std::vector<Ref<Graphic>> targetGraphics;
};

class MultiImageButton final : public Button {
    void ShowState(ControlState state, bool instantly) override;
};

} // namespace QuorvexGames::Valdrune
