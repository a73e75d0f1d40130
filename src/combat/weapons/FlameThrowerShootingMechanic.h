#pragma once

#include "combat/weapons/ShootingMechanic.h"

namespace QuorvexGames::Valdrune {

class ConfigFlameThrowerMechanic;

/// A cone of fire that grows and drains the magazine for as long as the robot stands with a target. Whatever is in it
/// is hurt at intervals and set burning.
class FlameThrowerShootingMechanic final : public BaseShootingMechanic {
public:
    FlameThrowerShootingMechanic(RobotGun& gun, const ConfigFlameThrowerMechanic& config);

    bool IsActive() const override { return _isFire; }
    void Shoot() override;
    void Update(float deltaTime) override;
    void Reset() override;

private:
    void Reload(float deltaTime) override;
    void Ignite();
    void PutOut();
    void DamageEnemiesInFlameArea();
    void Scorch(IDamageable& victim);
    int CountGunsReaching(const IDamageable& victim) const;

    const ConfigFlameThrowerMechanic& _configFlamethrower;
    std::vector<Ref<ParticleSystem>> _flameParticles;
    double _lastShootingTime = 0; ///< Game time of the last hit.
    float _flameAreaLength = 0;
    bool _isFire = false;
};

} // namespace QuorvexGames::Valdrune
