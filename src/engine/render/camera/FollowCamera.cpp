/*
 * Moves a follow camera's object after its target, when the output camera's Steer asks for it.
 * Enabling enters it in that camera's list, from which the steering one is chosen.
 */
#include "engine/render/camera/FollowCamera.h"

namespace QuorvexGames::Engine {

void FollowCamera::OnEnable() {
    Snap();
    // Kept apart from Output, which may change before OnDisable has to find the right list.
    _registeredWith = Output;
    Output->_followers.push_back(this);
}

void FollowCamera::OnDisable() {
    if (_registeredWith)
        std::erase(_registeredWith->_followers, this);
}

void FollowCamera::Follow(float seconds) {
    Vec3 position = GetTransform().Position();
    if (Target) {
        const Vec3 goal = Target->Position() + Offset;
        const bool snaps = std::exchange(_followed, Target) != Target;
        for (int axis = 0; axis < 3; ++axis) {
            // With damping of 1 second, 0.1 of the lag is left after half a second and 0.01 after
            // a whole one, however many frames that took.
            const float lagKept = snaps || Damping[axis] <= 0 ? 0 : std::pow(0.01f, seconds / Damping[axis]);
            position[axis] = Lerp(goal[axis], position[axis], lagKept);
        }
    }
    if (Confiner)
        position = glm::clamp(position, Confiner->Min, Confiner->Max);
    if (Extension* extension = GetComponent<Extension>())
        position = extension->AdjustPosition(position);
    GetTransform().SetPosition(position);
}

} // namespace QuorvexGames::Engine
