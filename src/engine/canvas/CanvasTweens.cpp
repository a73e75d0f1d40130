/*
 * Builds each tween from a way to read a value, a way to write it, a goal and a duration. `Field`
 * serves plain members and `Property` pairs of getter and setter; `Type` has no single value to
 * move and makes its `Tween` directly.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Slider.h"

namespace QuorvexGames::Engine::Tweens {

namespace {

/// A field of `target`.
template <class T>
Tween Field(const Object& target, T& field, T to, float duration) {
    // The closures refer to the field inside `target` and own nothing, so they may run only while
    // it lives.
    return To(target, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

/// A property of `target` with a getter and a setter.
template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float duration) {
    // Bound to the target's address, with the same condition on its lifetime.
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

} // namespace

Tween AnchoredMove(RectTransform& target, Vec2 position, float duration) {
    return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

Tween AnchoredMoveX(RectTransform& target, float x, float duration) {
    return To(
        target, [&target] { return target.AnchoredPosition().x; }, [&target](float now) { target.SetAnchoredX(now); },
        x, duration);
}

Tween SizeDelta(RectTransform& target, Vec2 sizeDelta, float duration) {
    return Property(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, duration);
}

Tween Recolor(Graphic& target, Color color, float duration) {
    // Alpha is part of the color, so a `Fade` of the same graphic running alongside writes the
    // same field.
    return Field(target, target.Color, color, duration);
}

Tween Fade(Graphic& target, float alpha, float duration) {
    return Field(target, target.Color.A, alpha, duration);
}

Tween Fade(CanvasGroup& target, float alpha, float duration) {
    return Field(target, target.Alpha, alpha, duration);
}

Tween FillAmount(Image& target, float amount, float duration) {
    return Field(target, target.FillAmount, amount, duration);
}

Tween SliderValue(Slider& target, float value, float duration) {
    // Goes through `SetValue`, so whatever the setter does happens at each step, not just at the
    // end.
    return Property(target, &Slider::Value, &Slider::SetValue, value, duration);
}

Tween Type(Label& target, std::string text, float duration) {
    const auto reveal = [&target](float t) {
        // Halfway through nine characters it shows four. At the end the limit is lifted
        // altogether, so a longer text set later is not cut.
        target.MaxVisibleCharacters =
            t >= 1 ? std::numeric_limits<int>::max() : int(t * float(target.CharacterCount()));
    };
    // `text` is captured by value because the parameter is gone when the callback runs. The ease
    // is linear to reveal letters at an even pace.
    return Tween(target, duration, [&target, text] { target.SetText(text); }, reveal).SetEase(Ease::Linear);
}

} // namespace QuorvexGames::Engine::Tweens
