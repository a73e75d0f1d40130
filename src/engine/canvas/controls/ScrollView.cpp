/*
 * Places a content rectangle inside a clipping viewport. Drags and the wheel set the anchored
 * position at once. The late update then either measures the speed of a drag or coasts on with
 * what speed is left, and reports any movement since the last frame. Except when movement is
 * unrestricted, limits come from `Range` by way of `Restricted`, and an axis that is switched off
 * is left alone. A drag is reckoned from where it began, so whatever else moves the content has to
 * move that start along if the drag is to go on undisturbed.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/canvas/controls/Button.h"

namespace QuorvexGames::Engine {

namespace {

constexpr float RestingSpeed = 2; ///< Canvas units a second.

/// How far content follows a pull beyond its end: ever less, and never by more than the view's size.
Vec2 RubberBand(Vec2 pull, Vec2 view) {
    // At least 1, since the next line divides by it. In a view of 500 a pull of 100 gives 500 * (1
    // - 1 / 1.11), about 50.
    view = glm::max(view, 1.0f);
    return glm::sign(pull) * view * (1.0f - 1.0f / (glm::abs(pull) * 0.55f / view + 1.0f));
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    return (range.Max - Content->AnchoredPosition()) / glm::max(range.Size(), 1e-3f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // `Range` reads the content's rectangle, so the layout has to be up to date first.
    Content->RebuildLayout();
    const Rect range = Range();
    Content->SetAnchoredPosition(glm::mix(Content->AnchoredPosition(), range.Max - position * range.Size(), Axes()));
    StopMovement();
}

bool ScrollView::StartsDrag(Vec2 travel) const {
    // Travel along an axis that is switched off does not count. The floor keeps a finger at rest
    // from dragging when `DragStart` is 0.
    return glm::length(travel * Axes()) >= std::max(DragStart, 0.01f);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    // Where the pointer was before this event, so that the event's own movement counts once
    // `OnDrag` follows.
    _pointerStart = Viewport->ScreenToLocal(event.Position - event.Delta);
    _contentStartPosition = Content->AnchoredPosition();
}

void ScrollView::ShiftContent(Vec2 offset) {
    Content->SetAnchoredPosition(Content->AnchoredPosition() + offset);
    // `OnDrag` sets the position from this start; left behind, it would make the content jump back
    // at the next event.
    _contentStartPosition += offset;
}

void ScrollView::ScrollBy(Vec2 offset) {
    const Vec2 from = Content->AnchoredPosition();
    Content->SetAnchoredPosition(Restricted(from + offset * Axes()));
    // Only the distance really moved, which is shorter than `offset` at an end.
    _contentStartPosition += Content->AnchoredPosition() - from;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging)
        return;
    // Reckoned from the start and not from the present position, which may already be stretched.
    const Vec2 wanted = _contentStartPosition + (Viewport->ScreenToLocal(event.Position) - _pointerStart) * Axes();
    const Vec2 allowed = Restricted(wanted);
    const bool stretches = Movement == ScrollMovement::Elastic;
    Content->SetAnchoredPosition(stretches ? allowed + RubberBand(wanted - allowed, Viewport->Size()) : allowed);
}

bool ScrollView::OnWheel(float notches) {
    // With both axes on, the wheel scrolls vertically.
    const Vec2 step = (Vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * ScrollSensitivity * Axes();
    Content->SetAnchoredPosition(Restricted(Content->AnchoredPosition() + step));
    StopMovement();
    // True at an end as well, where the content stays put.
    return step != Vec2();
}

void ScrollView::OnAttach() {
    MakeTouchable(GetObject());
    Viewport = GetRect().CreateChild("Viewport");
    Viewport->ClipsChildren = true;
    Content = Viewport->CreateChild("Content").DockTop(0);
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0)
        return;
    // During a drag the speed follows the finger smoothly: a frame of 1/60 second takes over a
    // third of the newest speed, one of 1/20 second or longer all of it.
    if (!_isDragging)
        Coast(seconds);
    else if (Inertia)
        Velocity = Lerp(Velocity, (Content->AnchoredPosition() - _lastPosition) / seconds, Clamp01(seconds * 20));

    if (SqrLength(Content->AnchoredPosition() - _lastPosition) > 1e-6f)
        Scrolled.Raise(NormalizedPosition());
    // Read afresh: what a listener shifts is no movement of the finger's.
    _lastPosition = Content->AnchoredPosition();
}

Rect ScrollView::Range() const {
    const Rect& view = Viewport->LocalRect();
    const Vec2 anchorPoint = Vec2(Content->GetTransform().LocalPosition()) - Content->AnchoredPosition();
    const Rect& content = Content->LocalRect();
    // `Min` lines up the upper edges, `Max` the lower ones. With a view from -300 to 300, content
    // from -1000 to 0 and the anchor point at 300, the content travels from 0 to 400.
    Rect range{view.Max - content.Max - anchorPoint, view.Min - content.Min - anchorPoint};
    // Content smaller than the view rests where its pivot says.
    const Vec2 rest = glm::mix(range.Max, range.Min, Content->Pivot());
    for (int axis = 0; axis < 2; ++axis)
        if (range.Min[axis] > range.Max[axis])
            range.Min[axis] = range.Max[axis] = rest[axis];
    return range;
}

Vec2 ScrollView::Restricted(Vec2 position) const {
    if (Movement == ScrollMovement::Unrestricted)
        return position;
    const Rect range = Range();
    return glm::mix(position, glm::clamp(position, range.Min, range.Max), Axes());
}

void ScrollView::Coast(float seconds) {
    Vec2 position = Content->AnchoredPosition();
    const Vec2 allowed = Restricted(position);
    // Settling sets both exactly, so resting content ends here and is not placed again.
    if (position == allowed && Velocity == Vec2())
        return;

    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Velocity[axis];
        const float excess = position[axis] - allowed[axis];
        if (excess != 0 && Movement == ScrollMovement::Elastic) { // A critically damped spring.
            // Solved exactly for the frame's length, so the path does not depend on the frame
            // rate. With an elasticity of 0.1 the stiffness is 20: an excess of 100 at rest has
            // shrunk to about 41 after 0.1 seconds.
            const float stiffness = 2 / std::max(Elasticity, 0.01f), decay = std::exp(-stiffness * seconds);
            const float pull = (speed + stiffness * excess) * seconds;
            speed = (speed - stiffness * pull) * decay;
            const float left = (excess + pull) * decay;
            const bool hasSettled = std::abs(left) < 0.1f && std::abs(speed) < RestingSpeed;
            position[axis] = hasSettled ? allowed[axis] : allowed[axis] + left;
        } else {
            // A speed of 1000 at a rate of 0.08 is down to about 283 after half a second.
            speed = Inertia ? speed * std::pow(DecelerationRate, seconds) : 0;
            position[axis] += speed * seconds;
        }
        // The decay alone would never quite reach zero.
        if (std::abs(speed) < RestingSpeed)
            speed = 0;
    }
    if (Movement == ScrollMovement::Clamped && Restricted(position) != position) {
        position = Restricted(position);
        StopMovement();
    }
    Content->SetAnchoredPosition(position);
}

} // namespace QuorvexGames::Engine
