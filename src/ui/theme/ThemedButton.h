#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace QuorvexGames::Valdrune {

/// A button that squashes under the finger, clicks, and loses its colours while it is not interactable. Only its face
/// moves, so its own transform is free to be animated.
class ThemedButton : public Button {
public:
    Ref<Image> Face;
    Ref<Image> Icon; ///< Each of these three is there if the builder says so.
    Ref<Label> Caption;
    Ref<Label> Value;    ///< A price or an amount.
    bool Silent = false; ///< For a button whose handler plays a sound of its own.

    /// Gives it the face of a button of that colour.
    void SetColor(Color color);
    /// For a tab: the selected one stands out.
    void SetSelected(bool selected);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void ShowState(ControlState state, bool instantly) override;

private:
    void Recolor();

    std::optional<Color> _color;
    Tween _squash;
    bool _looksDisabled = false;
};

/// The sound of every control.
void PlayClick();

} // namespace QuorvexGames::Valdrune
