#pragma once

#include "combat/Forward.h"
#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Valdrune {

class LineRendererController;

/// A shot that lands at once on its target, or on whatever stands in between, and shows as a fading beam.
class HitScanBullet final : public PoolableObject {
public:
    static HitScanBullet& Build(GameObject& root);

    using PoolableObject::Init;
    void Init(IDamageSource& source, IDamageable& target, float damage, float oneShotChance, float lifeTime,
              float hitScanRadius, bool isCriticalDamage);
    /// From where it is. Answers where the beam ends.
    Vec3 Shoot();
    void Release() override;

private:
    void OnUpdate() override;
    void ShowBeam(float strength);

    Ref<LineRendererController> _lineRendererController;
    Ref<LineRenderer> _beam, _core;
    Ref<IDamageable> _target;
    Ref<IDamageSource> _damageSource;
    float _damage = 0;
    float _oneShotChance = 0;
    float _duration = 0; ///< Seconds, of which `_lifeTime` are left.
    float _lifeTime = 0;
    float _hitScanRadius = 0;
    bool _isCriticalDamage = false;
};

} // namespace QuorvexGames::Valdrune
