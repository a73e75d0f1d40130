#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/input/Pointer.h"

namespace QuorvexGames::Engine {

/// What happens at the ends of the content.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Lets the player drag, fling and wheel a content rectangle about inside a viewport. It moves in real time.
class ScrollView : public CanvasComponent, public IDragHandler {
public:
    /// Attaching makes both: a clipping viewport that fills this object, and in it a content that hangs from its top.
    Ref<RectTransform> Viewport, Content;
    bool Horizontal = false, Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    bool Inertia = true;
    float DecelerationRate = 0.08f;     ///< The share of its speed that is left after a second.
    float Elasticity = 0.1f;            ///< Roughly the seconds that it takes to spring back.
    float ScrollSensitivity = 140;      ///< Canvas units to a notch of the wheel.
    float DragStart = DefaultDragStart; ///< Canvas units that a finger travels before it drags.
    Vec2 Velocity;                      ///< Canvas units a second.

    /// Late in every frame in which the content has moved, by whatever means; with `NormalizedPosition`.
    Event<Vec2> Scrolled;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { Velocity = {}; }
    /// Moves the content by that much, in canvas units, as far as its ends allow, and stops it there.
    void ScrollBy(Vec2 offset);
    bool IsDragging() const { return _isDragging; }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    bool StartsDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
    bool OnWheel(float notches) override;

protected:
    void OnAttach() override;
    void OnDisable() override;

    /// Moves the content without disturbing a drag.
    void ShiftContent(Vec2 offset);

private:
    void OnLateUpdate() override;
    Vec2 Axes() const { return {Horizontal ? 1 : 0, Vertical ? 1 : 0}; }
    /// The anchored positions at which the content covers the viewport.
    Rect Range() const;
    Vec2 Restricted(Vec2 position) const;
    void Coast(float seconds);

    Vec2 _pointerStart; ///< In the viewport's space.
    Vec2 _contentStartPosition, _lastPosition;
    bool _isDragging = false;
};

} // namespace QuorvexGames::Engine
