/*
 * Helps to set up views: a path through child transforms, a sprite coloured from a slider, a
 * camera fitted to markers, and copies of a rectangle's layout. The path is measured and drawn
 * once on creation, and later queries use the points stored then. The colour follows the slider's
 * event, so it changes only when the slider raises it.
 */
#include "ui/motion/ViewHelpers.h"

#include "engine/base/Log.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "ui/motion/SpriteSlider.h"

namespace QuorvexGames::Valdrune {

void TransformPath::OnCreate() {
    std::vector<Vec3> corners;
    for (Transform* child : GetTransform().Children()) {
        // The first child has no predecessor, so three children add two distances.
        if (!corners.empty())
            pathLength += glm::distance(corners.back(), child->Position());
        corners.push_back(child->Position());
        points.emplace_back(child);
    }
    if (corners.size() < 2)
        return;
    auto& line = GetObject().AddComponent<LineRenderer>();
    // Two points would only have the same stretch drawn twice. The count must be read before the
    // corners are moved into the line below.
    line.Loop = corners.size() > 2;
    line.Points = std::move(corners);
    line.SetWidth(lineWidth);
    line.SetColor(lineColor);
}

Transform& TransformPath::GetNextPoint(const Transform& currentPoint, bool invertedOrder) const {
    const std::size_t count = points.size();
    const std::size_t index = std::ranges::find(points, &currentPoint, &Ref<Transform>::Get) - points.begin();
    // Going back adds count - 1 because the index is unsigned and must not fall below zero: of 4
    // points, index 0 leads to (0 + 3) % 4 = 3. A path without points throws std::out_of_range.
    return *points.at(index == count ? 0 : (index + (invertedOrder ? count - 1 : 1)) % count);
}

void SetSpriteColorFromGradient::OnCreate() {
    GetObject().RequireComponent<SpriteSlider>().OnValueChanged.Subscribe(this, &SetSpriteColorFromGradient::Show);
}

void SetSpriteColorFromGradient::Show(float value) {
    if (!_spriteRenderer || _gradient.empty())
        return;
    const std::size_t last = _gradient.size() - 1;
    // The whole part picks a colour and the fraction blends it with the next: of 3 colours, 0.75
    // gives place 1.5, halfway between the second and the third. At 1 the place is the last index,
    // and the min below keeps the neighbour inside the list.
    const float place = Clamp01(value) * float(last);
    const auto below = std::size_t(place);
    _spriteRenderer->Tint = Lerp(_gradient[below], _gradient[std::min(below + 1, last)], glm::fract(place));
}

void CalibrateCameraView::CalibrateView(const std::vector<Transform*>& viewMarkers) {
    auto& camera = GetObject().RequireComponent<Camera>();
    Transform& transform = GetTransform();
    // The orthographic size starts from a fixed value, but a perspective camera moves forward from
    // wherever it stands, so its result depends on its position before the call.
    if (camera.Orthographic)
        camera.OrthographicSize = _orthographicStartSize;
    else
        transform.SetPosition(transform.Position() + transform.Forward() * _perspectiveStartDistance);

    const auto isInView = [&camera](const Transform& marker) {
        const Vec3 point = camera.WorldToViewportPoint(marker.Position());
        return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z >= 0;
    };
    // Counts the steps for all markers together. Backing off keeps markers that are already in
    // view there, so one pass over the list is enough.
    int tries = 0;
    for (const Transform* marker : viewMarkers) {
        while (!isInView(*marker)) {
            if (camera.Orthographic)
                camera.OrthographicSize += _orthographicStep;
            else
                transform.SetPosition(transform.Position() - transform.Forward() * _perspectiveStep);
            // Giving up leaves the camera where the last step put it. With the default values that
            // is after 1001 steps of 0.05, about 50 units.
            if (++tries > _maxNumOfTries)
                return Log::Error("Camera wasn't calibrated, took too many tries ({}). Check view markers setup.",
                                  tries);
        }
    }
}

RectTransformData RectTransformExtensions::CopyRectTransformData(const RectTransform& rect) {
    // Rotation and parent are not part of the snapshot, so applying it leaves both as they are.
    const Transform& transform = rect.GetTransform();
    return {transform.LocalPosition(), transform.LocalScale(),  rect.SizeDelta(), rect.AnchorMin(),
            rect.AnchorMax(),          rect.AnchoredPosition(), rect.Pivot()};
}

void RectTransformExtensions::ApplyRectTransformData(RectTransform& rect, const RectTransformData& data) {
    rect.GetTransform().SetLocalPosition(data.LocalPosition);
    rect.GetTransform().SetLocalScale(data.LocalScale);
    rect.SetSizeDelta(data.SizeDelta);
    rect.SetAnchors(data.AnchorMin, data.AnchorMax);
    rect.SetAnchoredPosition(data.AnchoredPosition);
    rect.SetPivot(data.Pivot);
}

} // namespace QuorvexGames::Valdrune
