#pragma once

#include "combat/weapons/ShootingMechanic.h"

namespace QuorvexGames::Valdrune {

class PoolsService;

/// Fires single projectiles, fans of pellets or hit-scan shots, from each of the robot's guns in turn.
class DefaultShootingMechanic final : public BaseShootingMechanic {
public:
    DefaultShootingMechanic(RobotGun& gun, PoolsService& poolsService);

    void Shoot() override;

private:
    struct Shot {
        const Transform& Muzzle;
        IDamageable& Target;
        RolledDamage Damage;
    };

    void FireHitScan(const Shot& shot);
    void FireFan(const Shot& shot);
    void SpawnSingleProjectile(const Shot& shot, bool followTarget, float yawOffset, float speed);

    PoolsService& _poolsService;
};

} // namespace QuorvexGames::Valdrune
