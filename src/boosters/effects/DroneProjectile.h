#pragma once

#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Engine {
class TrailRenderer;
}

namespace QuorvexGames::Valdrune {

class IDamageable;
class Robot;

/// A drone's shot. It passes through fixed scenery, and ends at the first thing that its shooter can hit.
class DroneProjectile final : public PoolableObject {
public:
    static DroneProjectile& Build(GameObject& root, std::string_view recipe, Color color, float size);

    /// Only the player's shots home.
    void Launch(Robot& robot, IDamageable& target, float moveSpeed, float damagePercent, bool isPlayer);
    void Release() override;

private:
    static constexpr float LifeTime = 5; ///< Seconds.
    static constexpr float Radius = 0.9f;

    void OnUpdate() override;
    void AimAtTarget();
    void Hit(IDamageable& victim);

    std::vector<Ref<TrailRenderer>> _trailRenderers;
    Ref<Robot> _robot;
    Ref<IDamageable> _target;
    Vec3 _direction;
    float _moveSpeed = 0;
    float _damagePercent = 0;
    float _lifeTime = 0; ///< Seconds left.
    bool _isPlayer = false;
};

} // namespace QuorvexGames::Valdrune
