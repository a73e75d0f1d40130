/*
 * Helpers for transforms, rectangles and screen positions. They keep no state of their own and
 * work on what they are given.
 */
#include "core/util/ExtensionMethods.h"

#include "engine/Runtime.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/camera/Camera.h"

namespace QuorvexGames::Valdrune {

void ExtensionMethods::ResetPositionAndRotation(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
}

void ExtensionMethods::SetGlobalScale(Transform& transform, Vec3 globalScale) {
    // At local scale 1, `Scale()` shows what the parents contribute. Under a parent scaled by 2, a
    // wanted 3 becomes a local 1.5.
    transform.SetLocalScale(1);
    transform.SetLocalScale(globalScale / transform.Scale());
}

Vec2 ExtensionMethods::GetNewAnchor(const RectTransform& rect, Vec2 newPivot) {
    const Transform& transform = rect.GetTransform();
    // From pivot 0.5 to 1 on a width of 100 the offset is 50, which is then scaled and rotated
    // into the parent's space.
    const Vec3 offset((newPivot - rect.Pivot()) * rect.Size(), 0);
    return transform.LocalPosition() + transform.LocalRotation() * (offset * transform.LocalScale());
}

void ExtensionMethods::RestartAndroid() {
    Runtime::Instance().RequestRestart();
}

Vec2 PositionConverter::ConvertWorldPositionToUI(Vec3 worldPosition, const Camera& camera,
                                                 const RectTransform& canvasRectTransform) {
    // Viewport 0.5 is the centre: 0.75 on a canvas 1000 wide gives 250.
    return (Vec2(camera.WorldToViewportPoint(worldPosition)) - 0.5f) * canvasRectTransform.Size();
}

} // namespace QuorvexGames::Valdrune
