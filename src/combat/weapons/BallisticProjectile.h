#pragma once

#include "combat/Forward.h"
#include "core/pools/IPool.h"
#include "core/pools/PoolableObject.h"
#include "engine/scene/Layers.h"

namespace QuorvexGames::Valdrune {

/// What a grenade is told at its launch.
struct BallisticProjectileData {
    ICompositePool<int, ParticleSystem>* ExplosionParticlesPool = nullptr;
    Vec3 TargetPosition;
    Vec3 ShootingDirection;
    Vec3 Gravity;
    float Damage = 0;
    bool IsCriticalDamage = false;
    float Angle = 0;           ///< Degrees by which the direction is raised.
    float SpeedMultiplier = 1; ///< Of the gravity.
    float LifeTime = 0;        ///< Seconds.
    float ExplosionOuterRadius = 0;
    float ExplosionInnerRadius = 0;
    float OuterRadiusDamageFactor = 0;
    float RotationSpeed = 0; ///< Degrees in a physics step.
    LayerMask TargetLayerMask = 0;

    /// The speed that carries a grenade from `position` through the target.
    float LaunchSpeed(Vec3 position) const;
};

/// A grenade. It explodes on the first thing it touches, except the shooter's teammates, which it bounces off.
class BallisticProjectile final : public PoolableObject {
public:
    static BallisticProjectile& Build(GameObject& root, std::string_view model, Color trailColor);

    using PoolableObject::Init;
    void Init(Robot& robot, const BallisticProjectileData& data, int poolId);
    void Launch();
    void Release() override;

private:
    void OnPhysicsStep() override;
    void OnContact(const Collider& other);
    void Explode();

    Ref<RigidBody> _rigidbody;
    Ref<TrailRenderer> _trail;
    Ref<Robot> _robot;
    BallisticProjectileData _ballisticProjectileData;
    int _poolId = 0;
};

} // namespace QuorvexGames::Valdrune
