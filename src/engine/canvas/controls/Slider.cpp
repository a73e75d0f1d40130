/*
 * Keeps a value within a range and shows it by a fill and a knob; pointer and code both go through
 * `SetValue`.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/Image.h"

namespace QuorvexGames::Engine {

void Slider::SetValue(float value) {
    // Clamping would let a NaN through. It comes after the rounding, so that the range always
    // holds.
    value = std::isnan(value) ? _min : std::clamp(WholeNumbers ? std::round(value) : value, _min, _max);
    const bool hasChanged = std::exchange(_value, value) != value;
    // Even for an unchanged value, as `SetRange` may have changed its fraction.
    ShowValue();
    if (hasChanged)
        ValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput())
        return;
    // The knob's anchors are fractions of its parent, so the pointer is measured along that.
    const RectTransform& track = Knob ? RectTransform::Of(*Knob->GetTransform().Parent()) : GetRect();
    const Rect& span = track.LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(span.Min.x, span.Max.x, track.ScreenToLocal(event.Position).x)));
}

void Slider::ShowValue() {
    if (FillImage)
        FillImage->FillAmount = Fraction();
    if (Knob)
        Knob->SetAnchors({Fraction(), Knob->AnchorMin().y}, {Fraction(), Knob->AnchorMax().y});
}

} // namespace QuorvexGames::Engine
