#pragma once

#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

/// Throws `body` back by `distance` and turns it by `degrees` at once, and lets it settle.
inline Clip Recoil(Transform& body, float distance, Vec3 degrees) {
    return {.Length = 0.22f, .Pose = [&body, distance, degrees](float t) {
                const float kick = (1 - t) * (1 - t);
                body.SetLocalPosition(Axis::Forward * (-distance * kick));
                body.SetLocalEuler(degrees * kick);
            }};
}

} // namespace QuorvexGames::Valdrune
