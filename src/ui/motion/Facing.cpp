/*
 * Turns or places objects every frame after a target, a fixed pose or the main camera. Some
 * components work in the update step, others in the late one, and two let a flag choose: both
 * steps call the same method, and only the chosen one is due. A missing target or camera mostly
 * leaves the object as it is.
 */
#include "ui/motion/Facing.h"

#include "engine/base/Log.h"
#include "engine/render/camera/Camera.h"

namespace QuorvexGames::Valdrune {

void CopyRotation::FollowIf(bool isDue) {
    if (isDue && _target)
        GetTransform().SetRotation(_target->Rotation());
}

void FixedTransform::FixIf(bool isDue) {
    if (!isDue)
        return;
    Transform& transform = GetTransform();
    // Global values are written before local ones, so where both are set for the same property the
    // local one wins.
    if (globalPosition)
        transform.SetPosition(*globalPosition);
    if (localPosition)
        transform.SetLocalPosition(*localPosition);
    if (globalRotation)
        transform.SetEuler(*globalRotation);
    if (localRotation)
        transform.SetLocalEuler(*localRotation);
    if (scale)
        transform.SetLocalScale(*scale);
}

void LookAt::OnLateUpdate() {
    if (target)
        GetTransform().LookAt(target->Position());
}

void LookAtCamera::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return Log::Warning("No CameraManager or camera.");
    const Vec3 toCamera = camera->GetTransform().Position() - GetTransform().Position();
    GetTransform().SetRotation(LookRotation(_flip ? -toCamera : toCamera));
}

void Billboard::OnLateUpdate() {
    if (const Camera* camera = Camera::Main())
        GetTransform().SetRotation(LookRotation(GetTransform().Position() - camera->GetTransform().Position()));
}

void BillboardSpriteRenderer::OnUpdate() {
    // With the camera on the left, the original rotation is taken in the camera's axes. For an
    // unrotated camera the result is the original rotation itself.
    if (const Camera* camera = Camera::Main())
        GetTransform().SetRotation(camera->GetTransform().Rotation() * originalRotation);
}

void WorldSpaceToUISpace::OnLateUpdate() {
    if (const Camera* camera = Camera::Main()) {
        const Vec2 point = camera->WorldToScreenPoint(target ? target->GetTransform().Position() : targetPosition);
        GetTransform().SetPosition({point, 0});
    }
}

} // namespace QuorvexGames::Valdrune
