/*
 * Builds the camera-facing or level bands of lines and trails from quads. Both kinds gather world
 * points and hand them to one shared routine, which measures the path first, since width and
 * colour depend on the share of the length covered. A trail gathers its points in the late update,
 * dropping old ones at the back, and reads them when it is submitted.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/base/Time.h"
#include "engine/render/effects/SpriteAtlas.h"
#include "engine/render/pass/DrawList.h"

namespace QuorvexGames::Engine {

void RibbonRenderer::SubmitRibbon(DrawList& list, std::span<const Vec3> points, bool loop) const {
    // A loop has one segment more, from the last point back to the first.
    const int count = int(points.size()), segments = loop ? count : count - 1;
    // The loop below asks for points from -1 to past the end. A closed line wraps round, and an
    // open one repeats its end point.
    const auto at = [&](int i) { return points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    float length = 0;
    for (int i = 0; i < segments; ++i)
        length += glm::distance(at(i), at(i + 1));
    // Too few points, or points all in one place, have no direction, and the length is divided by
    // below.
    if (length <= 0)
        return;

    const Rect area = SpriteAtlas::AreaOf(Profile);
    std::array<SpriteVertex, 2> previous;
    float covered = 0;
    for (int i = 0; i <= segments; ++i) {
        const Vec3 point = at(i), before = Normalized(point - at(i - 1)), after = Normalized(at(i + 1) - point);
        // Halfway between the two legs. At a right angle the cosine to either is 0.71, which
        // widens the edge 1.41 times; the floor of 0.5 stops sharp corners at twice the width.
        const Vec3 along = Normalized(before + after);
        // Widened at a corner, so that both of its legs keep their width.
        const float mitre = 1 / std::max({glm::dot(along, before), glm::dot(along, after), 0.5f});
        const float t = covered / length;
        // Square to both the path and the line of sight, so the band shows its full width; half
        // goes to each side.
        const Vec3 side = Normalized(glm::cross(along, Flat ? Axis::Up : list.Eye - point)) *
                          (Lerp(StartWidth, EndWidth, t) * mitre / 2);
        const Rgba8 tint = SpriteVertex::TintOf(Lerp(StartColor, EndColor, t), Additive);
        const std::array edge{SpriteVertex{point + side, {area.Center().x, area.Min.y}, tint},
                              SpriteVertex{point - side, {area.Center().x, area.Max.y}, tint}};
        // A quad spans the edge before and this one, so the first edge makes none.
        if (i > 0)
            list.Quads.push_back({previous[0], edge[0], edge[1], previous[1]});
        previous = edge;
        covered += glm::distance(point, at(i + 1));
    }
    list.CloseQuads(nullptr, SortingOrder);
}

void LineRenderer::SetCircle(float radius, int segments) {
    // The points are in the object's space, and Loop closes the ring, so the first is not
    // repeated: 4 segments give 0, 90, 180 and 270 degrees.
    UseWorldSpace = false;
    Loop = Flat = true;
    Points.clear();
    for (int i = 0; i < segments; ++i)
        Points.push_back(YawDirection(360.0f * float(i) / float(segments)) * radius);
}

void LineRenderer::Submit(DrawList& list) {
    std::vector<Vec3> points = Points;
    if (!UseWorldSpace)
        for (Vec3& point : points)
            point = GetTransform().TransformPoint(point);
    SubmitRibbon(list, points, Loop);
}

void TrailRenderer::OnLateUpdate() {
    const Point now{GetTransform().Position(), Time::Now()};
    if (Emitting && (_points.empty() || glm::distance(_points.front().Position, now.Position) >= MinDistance))
        _points.push_front(now);

    // The tail slides along its last segment instead of jumping from point to point.
    const double oldest = now.Time - Seconds;
    // If the limit is 10.0, the tail is from 9.9 and the next point from 10.1, the tail moves
    // halfway and takes the time 10.0, which ends the loop. A tail whose successor is no newer
    // than the limit goes altogether.
    while (!_points.empty() && _points.back().Time < oldest) {
        Point& tail = _points.back();
        if (const Point* next = _points.size() > 1 ? &_points[_points.size() - 2] : nullptr;
            next && next->Time > oldest)
            tail = {Lerp(tail.Position, next->Position, float((oldest - tail.Time) / (next->Time - tail.Time))),
                    oldest};
        else
            _points.pop_back();
    }
}

void TrailRenderer::Submit(DrawList& list) {
    std::vector<Vec3> points;
    // The newest stored point may lie almost MinDistance behind, so the band is joined to the
    // object itself while it emits.
    if (Emitting)
        points.push_back(GetTransform().Position());
    // A repeated position would make a segment without length or direction.
    for (const Point& point : _points)
        if (points.empty() || points.back() != point.Position)
            points.push_back(point.Position);
    SubmitRibbon(list, points, false);
}

} // namespace QuorvexGames::Engine
