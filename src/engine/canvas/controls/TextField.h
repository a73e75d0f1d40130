#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"

namespace QuorvexGames::Engine {

/// One line that the player types. A touch on it starts the editing; Enter, Escape or a touch elsewhere ends it.
class TextField final : public Selectable {
public:
    Ref<Label> TextLabel;        ///< Shows the text literally.
    Ref<GameObject> Placeholder; ///< Shown while it is empty and not edited.
    Ref<RectTransform> Caret;    ///< A child of the label.
    int CharacterLimit = 0;      ///< 0: none.
    Event<const std::string&> ValueChanged, EditEnded;

    std::string Text() const;
    void SetText(std::string_view text);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;
    /// Called by the event system while it is focused.
    void OnKey(Key key);
    void OnText(std::string_view text);

private:
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;
    void Edit(std::u32string text, std::size_t caret);
    void Show();

    std::u32string _text;
    std::size_t _caret = 0;
    double _blinkStart = 0; ///< Real time.
};

} // namespace QuorvexGames::Engine
