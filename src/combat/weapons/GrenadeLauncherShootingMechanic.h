#pragma once

#include "combat/weapons/ShootingMechanic.h"
#include "engine/base/Math.h"

namespace QuorvexGames::Valdrune {

class ConfigGrenadeLauncherMechanic;
class PoolsService;

/// Lobs grenades at where the target stands: one for each pull of the trigger, or a volley.
class GrenadeLauncherShootingMechanic final : public BaseShootingMechanic {
public:
    GrenadeLauncherShootingMechanic(RobotGun& gun, PoolsService& poolsService,
                                    const ConfigGrenadeLauncherMechanic& config);

    void Shoot() override;
    void Reset() override;

private:
    Task<> Volley(Ref<IDamageable> target, RolledDamage damage);
    void LaunchGrenade(const Transform& muzzle, Vec3 targetPosition, RolledDamage damage);

    PoolsService& _poolsService;
    const ConfigGrenadeLauncherMechanic& _configGrenadeLauncherMechanic;
    TaskHandle _volley;
};

} // namespace QuorvexGames::Valdrune
