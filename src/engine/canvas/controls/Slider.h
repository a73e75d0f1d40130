#pragma once

#include "engine/canvas/controls/Button.h"

namespace QuorvexGames::Engine {

/// A value along a horizontal track: a control, or with `SetInteractable(false)` a progress bar.
class Slider final : public Selectable, public IDragHandler {
public:
    Ref<Image> FillImage;    ///< Filled up to the value.
    Ref<RectTransform> Knob; ///< Anchored at the value within its parent.
    bool WholeNumbers = false;
    Event<float> ValueChanged;

    float Value() const { return _value; }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    /// From 0 to 1.
    float Fraction() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }
    /// Clamped to the range, which is 0 to 1 at first.
    void SetValue(float value);
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    bool StartsDrag(Vec2 travel) const override { return AcceptsInput() && travel.x != 0; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float _value = 0, _min = 0, _max = 1;
};

} // namespace QuorvexGames::Engine
