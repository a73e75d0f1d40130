#include "engine/physics/CharacterController.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace QuorvexGames::Engine {
namespace {

constexpr float Skin = 0.01f;      ///< Overlaps this shallow are left alone, so that a character at rest stays still.
constexpr float LevelSlope = 0.9f; ///< Ground is what has a normal at least this upright.
constexpr int SeparationPasses = 3;

} // namespace

CharacterController::CharacterController(float radius, float height)
    : CapsuleCollider(radius, height, Axis::Up * (height / 2)) {
    _isCharacter = true;
}

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled())
        return;
    PhysicsWorld::Current().Sync();

    const int steps = 1 + int(glm::length(motion) / (HalfExtents().x / 2));
    const Vec3 step = motion / float(steps);
    const Vec3 start = WorldCenter();
    Vec3 center = start;
    _isGrounded = false;
    for (int i = 0; i < steps; ++i)
        center = Separate(center + step, step);
    GetTransform().SetPosition(GetTransform().Position() + (center - start));
}

void CharacterController::SimpleMove(Vec3 velocity) {
    const float seconds = Time::Delta();
    if (seconds <= 0)
        return;
    _fallSpeed = (_isGrounded ? 0 : _fallSpeed) - Physics::Instance().Gravity.y * seconds;
    Move((Flat(velocity) - Axis::Up * _fallSpeed) * seconds);
}

/// Pushes the capsule, which `step` has just brought to `center`, out of what it has entered.
Vec3 CharacterController::Separate(Vec3 center, Vec3 step) {
    PhysicsWorld& world = PhysicsWorld::Current();
    PlacedShape capsule = _body->Placed();
    const QueryFilter filter{world.Matrix[GetObject().Layer()], &GetObject()};

    for (int pass = 0; pass < SeparationPasses; ++pass) {
        bool wasBlocked = false;
        capsule.Pose.setOrigin(ToBullet(center));
        for (const PhysicsBody* other : world.Near(capsule, {}, filter)) {
            if (other->Is.IsDynamic || (pass > 0 && other->Owner._isCharacter))
                continue;
            capsule.Pose.setOrigin(ToBullet(center));
            const Gap gap = Measure(capsule, other->Placed());
            if (gap.Distance >= 0)
                continue;

            if (gap.Normal.y >= LevelSlope && !other->Owner._isCharacter) {
                center.y -= gap.Distance / gap.Normal.y;
                _isGrounded = true;
            } else if (gap.Distance < -Skin) {
                // Sideways only: the round foot must not ride up a low wall.
                const Vec3 away = Normalized(Flat(gap.Normal));
                float push = -gap.Distance / std::max(glm::dot(away, gap.Normal), 0.4f);
                if (other->Owner._isCharacter)
                    push = std::clamp(-glm::dot(step, away), 0.0f, push);
                center += away * push;
                wasBlocked = true;
            }
        }
        if (!wasBlocked)
            break;
    }
    return center;
}

} // namespace QuorvexGames::Engine
