#pragma once

#include "engine/base/Math.h"
#include "engine/canvas/Forward.h"

namespace QuorvexGames::Engine {
class Camera;
}

namespace QuorvexGames::Valdrune {

namespace ExtensionMethods {

/// `Transform::ResetLocal` without the scale.
void ResetPositionAndRotation(Transform& transform);
void SetGlobalScale(Transform& transform, Vec3 globalScale);
inline Vec3 WithAddX(Vec3 v, float x) {
    return v + Axis::Right * x;
}

/// Where the pivot would lie, in the parent's space, if it were moved to `newPivot` without moving the rectangle.
Vec2 GetNewAnchor(const RectTransform& rect, Vec2 newPivot);

/// After this frame, writes everything pending and starts the game afresh.
void RestartAndroid();

} // namespace ExtensionMethods

namespace PositionConverter {

/// Where the camera shows a point, in the units of a canvas that covers its view, from the canvas's centre.
Vec2 ConvertWorldPositionToUI(Vec3 worldPosition, const Camera& camera, const RectTransform& canvasRectTransform);

} // namespace PositionConverter

} // namespace QuorvexGames::Valdrune
