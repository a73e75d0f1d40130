#pragma once

#include "engine/physics/Collider.h"

namespace QuorvexGames::Engine {

/// A capsule standing on its object's origin, which moves at once when told to and slides along whatever its layer
/// collides with. Other characters block it but never push it, and rigid bodies give way.
class CharacterController final : public CapsuleCollider {
public:
    CharacterController(float radius, float height);

    /// Does nothing while disabled. No step is long enough to pass through a wall.
    void Move(Vec3 motion);
    /// Moves for one frame at a level velocity, and falls.
    void SimpleMove(Vec3 velocity);

    bool IsGrounded() const { return _isGrounded; }

private:
    Vec3 Separate(Vec3 position, Vec3 step);

    float _fallSpeed = 0; ///< Units a second.
    bool _isGrounded = false;
};

} // namespace QuorvexGames::Engine
