/*
 * Throws a pooled grenade on an arc through its target and deals damage around the place where it
 * bursts. Init stores the data and Launch turns them into velocity and spin, so the grenade has to
 * be in position before Launch. Each physics step then adds its own gravity and counts down its
 * life. It ends either in a blast on contact or, when the time is up, in a plain return to the
 * pool.
 */
#include "combat/weapons/BallisticProjectile.h"

#include "combat/GameLayers.h"
#include "combat/robot/Robot.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"

namespace QuorvexGames::Valdrune {

// Without gravity the grenade would pass above the target by the drop, so the flight must last as
// long as a fall of that height. At 45 degrees, over 20 on level ground and with a gravity of 10,
// the drop is 20, the fall takes 2 seconds and the speed is 20 / (2 * 0.707), about 14.1. A
// multiplier of 4 halves the time and doubles the speed on the same arc.
float BallisticProjectileData::LaunchSpeed(Vec3 position) const {
    constexpr float LeastDrop = 0.5f; // A target on the line of the launch would need an endless speed.

    const float angle = glm::radians(Angle);
    const float distance = glm::length(Flat(TargetPosition - position));
    const float drop = std::abs(distance * std::tan(angle) - (TargetPosition.y - position.y));
    // The lower bounds here and below keep a missing gravity or a vertical launch from dividing by
    // zero.
    const float fallTime =
        std::sqrt(2 * std::max(drop, LeastDrop) / std::max(std::abs(Gravity.y * SpeedMultiplier), 0.01f));
    return distance / (fallTime * std::max(std::cos(angle), 0.01f));
}

BallisticProjectile& BallisticProjectile::Build(GameObject& root, std::string_view model, Color trailColor) {
    root.SetLayer(GameLayers::Projectile);
    auto& grenade = root.AddComponent<BallisticProjectile>();
    Model::Named(model).CreateUnder(root).GetTransform().SetLocalScale(1.3f);
    root.AddComponent<SphereCollider>(1.0f);

    auto& body = root.AddComponent<RigidBody>();
    body.SetUseGravity(false); // It has a gravity of its own.
    body.AngularDamping = 0;
    body.Touched.Subscribe(&grenade, &BallisticProjectile::OnContact);
    grenade._rigidbody = body;

    auto& trail = root.AddComponent<TrailRenderer>();
    trail.Seconds = 0.3f;
    trail.StartWidth = 1.6f;
    trail.EndWidth = 0.2f;
    trail.StartColor = trailColor;
    trail.EndColor = Color::White().WithAlpha(0);
    grenade._trail = trail;
    return grenade;
}

void BallisticProjectile::Init(Robot& robot, const BallisticProjectileData& data, int poolId) {
    _robot = robot;
    _ballisticProjectileData = data;
    _poolId = poolId;
    // A reused grenade would otherwise still show the trail of its last flight.
    _trail->Clear();
}

void BallisticProjectile::Launch() {
    const BallisticProjectileData& data = _ballisticProjectileData;
    _rigidbody->PassesThrough = _robot->GetObject();
    _rigidbody->SetKinematic(false);
    // Each step takes its whole fall before it moves; half of one, given back here, keeps the steps on the true arc.
    const Vec3 halfStep = data.Gravity * (data.SpeedMultiplier * Time::PhysicsStep / 2);
    _rigidbody->SetVelocity(data.ShootingDirection * data.LaunchSpeed(GetTransform().Position()) - halfStep);
    // Level and square to the flight, so that the grenade tumbles along its path.
    const Vec3 rotationAxis = Normalized(glm::cross(Axis::Up, data.ShootingDirection));
    // Turns a rate for each step into one for each second: 6 a step, at steps of 0.02 seconds, is
    // 300 a second.
    _rigidbody->SetAngularVelocity(rotationAxis * (data.RotationSpeed / Time::PhysicsStep));
}

void BallisticProjectile::Release() {
    // Keeps the grenade from moving on while it waits in the pool. Launch undoes it.
    _rigidbody->SetKinematic(true);
    PoolableObject::Release();
}

void BallisticProjectile::OnPhysicsStep() {
    BallisticProjectileData& data = _ballisticProjectileData;
    _rigidbody->AddForce(data.Gravity * data.SpeedMultiplier, ForceMode::Acceleration);
    // Counts down in the grenade's own copy of the data. An expired grenade vanishes without a
    // blast.
    if ((data.LifeTime -= Time::PhysicsStep) <= 0)
        Release();
}

void BallisticProjectile::OnContact(const Collider& other) {
    // Things that are no target, such as plain scenery, set it off. A target does so only if the
    // shooter can hit it.
    if (const ITarget* target = ITarget::Of(other); !target || CanHit(*_robot, target))
        Explode();
}

void BallisticProjectile::Explode() {
    constexpr float Lift = 0.1f; // Keeps the scorch mark above the floor.

    // Copied, like the shooter and the centre, because the grenade is back in the pool before the
    // damage is dealt, and what follows must not depend on it.
    const BallisticProjectileData data = _ballisticProjectileData;
    Robot& shooter = *_robot;
    Vec3 center = _rigidbody->Position();
    // From a little higher, as its last step may have taken it into the floor.
    if (const auto floor = Physics::Raycast({center + Axis::Up * 3.0f, -Axis::Up}, Physics::Unlimited,
                                            {Layers::Bit(GameLayers::Floor)}))
        center.y = floor->Point.y + Lift;
    // Needs the pool key, so it comes before the release.
    data.ExplosionParticlesPool->Take(_poolId).GetTransform().SetPosition(center);
    Release();

    // Bounds how many colliders one blast can take in.
    Collider* enemiesBuffer[8];
    for (const Collider* collider :
         Physics::OverlapSphere(center, data.ExplosionOuterRadius, enemiesBuffer, {data.TargetLayerMask})) {
        ITarget* target = ITarget::Of(*collider);
        if (!CanHit(shooter, target))
            continue;
        IDamageable& victim = target->Damageable();
        // Compares squares to save a root. With an inner radius of 10, a factor of 0.5 and a
        // damage of 100, a victim 8 away takes 100 and one 12 away takes 50, if the outer radius
        // reaches it.
        const bool isNear =
            SqrDistance(center, victim.Position()) <= data.ExplosionInnerRadius * data.ExplosionInnerRadius;
        victim.TakeDamage(data.Damage * (isNear ? 1 : data.OuterRadiusDamageFactor), shooter, data.IsCriticalDamage,
                          false);
    }
}

} // namespace QuorvexGames::Valdrune
