#pragma once

#include "combat/Forward.h"
#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Valdrune {

/// What a projectile looks like. It is pooled apart from the projectile, by gun.
class ProjectileVisual final : public PoolableObject {
public:
    /// A glowing head `size` across, with a trail, and the particles of `recipe` riding on it.
    static ProjectileVisual& Build(GameObject& root, std::string_view recipe, Color color, float size);

    /// Jumps there without leaving a streak.
    void SetLocation(const Transform& other);
    void Init() override;

private:
    Ref<ParticleSystem> _particleSystem;
    std::vector<Ref<TrailRenderer>> _trailRenderers;
};

/// Flies straight, or homes, and is spent on the first solid thing in its way, friend or foe. It sweeps its path, so no
/// speed takes it through anything.
class Projectile final : public PoolableObject {
public:
    Ref<IDamageSource> _damageSource;
    bool _followTarget = false;

    static Projectile& Build(GameObject& root);

    void AddIgnoredSceneObject(GameObject& root) { _ignoredObjects.emplace_back(root); }
    void SetTarget(IDamageable* target);
    /// Towards its target if it has one, turned to the right by `offsetFromForwardAngle` degrees.
    void Launch(const ConfigGun& config, float damage, float oneShotChance, bool isCriticalDamage,
                float offsetFromForwardAngle, float speed);
    void Release() override;

private:
    void OnUpdate() override;
    std::optional<Vec3> DirectionToTarget() const;
    void Hit(const Collider& other);

    float _selfDestructionTime = 5; ///< Seconds.
    float _radius = 0.5f;

    const ConfigGun* _config = nullptr; ///< Set while it flies.
    Ref<IDamageable> _target;
    Ref<ProjectileVisual> _rangeParticleTemplateProjectile;
    std::vector<Ref<GameObject>> _ignoredObjects;
    float _lifeTime = 0;
    float _speed = 0;
    float _damage = 0;
    float _oneShotChance = 0;
    bool _isCriticalDamage = false;
};

} // namespace QuorvexGames::Valdrune
