#pragma once

#include "engine/base/Math.h"

// A component takes part in pointer input by implementing one of these. An event goes to the object that was hit or
// to its nearest ancestor with a running component of the kind, and there to every such component.
namespace QuorvexGames::Engine {

/// One finger's state, in screen pixels.
struct PointerEvent {
    Vec2 Position;
    Vec2 Delta; ///< Since the finger's last event.
    Vec2 PressPosition;
    int Finger = 0;
};

/// For canvas objects.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag of something else takes the finger over, or the touch is cancelled.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger was lifted over the object it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// For canvas objects.
class IDragHandler {
public:
    /// A finger went down on it or on something inside it.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Whether a finger that has travelled this far, in canvas units, drags it. If not, its ancestors are asked.
    virtual bool StartsDrag(Vec2 travel) const { return glm::length(travel) >= DefaultDragStart; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Answers whether it used the turn of the wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }

    static constexpr float DefaultDragStart = 20;

protected:
    ~IDragHandler() = default;
};

/// For objects with a 3D collider, which the first finger reaches when it goes down on no canvas.
class IColliderPointerHandler {
public:
    virtual void OnPointerPressed() {}
    /// Every frame until the finger that pressed it is lifted, wherever that finger is.
    virtual void OnPointerDragged() {}
    virtual void OnPointerEntered() {}
    /// When the finger moves off it, or in the frame after the finger was lifted.
    virtual void OnPointerExited() {}
    /// Every frame in which the finger is on it.
    virtual void OnPointerOver() {}
    virtual void OnPointerReleased() {}
    /// Before `OnPointerReleased`, when the finger was lifted over the object it pressed.
    virtual void OnPointerClicked() {}

protected:
    ~IColliderPointerHandler() = default;
};

} // namespace QuorvexGames::Engine
