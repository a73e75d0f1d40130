#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/input/Pointer.h"

#include <optional>

namespace QuorvexGames::Engine {

/// An on-screen stick whose touch area is its own rectangle. The arrow keys and WASD hold it too, when no finger does.
class Joystick : public CanvasComponent, public IPointerHandler, public IDragHandler {
public:
    Ref<RectTransform> Background; ///< A child, with a centred pivot; its radius is full deflection.
    Ref<RectTransform> Knob;       ///< Centred in the background.
    float KnobRange = 1;           ///< How far the knob goes, in radii of the background.
    float DeadZone = 0;
    bool UsesLetterKeys = true; ///< Off leaves WASD to something else.

    /// At most 1 long; y is up.
    Vec2 Deflection() const { return _deflection; }
    float Horizontal() const { return _deflection.x; }
    float Vertical() const { return _deflection.y; }
    /// The anchored position that puts the background at a point of the screen.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screen) const;
    /// As if the finger were lifted and the keys let go; they count again once they are pressed anew.
    void Release();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool StartsDrag(Vec2) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    /// Whether this is the finger that holds the stick.
    bool IsHeldBy(const PointerEvent& event) const { return _finger == event.Finger; }
    bool IsHeld() const { return _finger.has_value(); }

private:
    void OnUpdate() override;
    void Deflect(Vec2 deflection);

    Vec2 _deflection;
    std::optional<int> _finger;
    bool _ignoresKeys = false;
};

} // namespace QuorvexGames::Engine
