#pragma once

#include "combat/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// A robot's guns, and the shooting mechanic that their configuration names.
class RobotGun final : public Component {
public:
    /// Raised on every request to fire, whether a shot left or not.
    Event<> Shot;

    RobotGun();
    ~RobotGun() override;

    void Init(Robot& robot, std::vector<Ref<PartGun>> guns, const ConfigGun& config);
    void Release();

    Robot& Owner() const { return *_robot; }
    const ConfigGun& Config() const { return *_config; }
    const std::vector<Ref<PartGun>>& Parts() const { return _partGuns; }
    IShootingMechanic& ShootingMechanic() const { return *_shootingMechanic; }
    float GetBonusReloadSpeed() const;
    float GetFullReloadChance() const;

    void Shoot();
    /// For the mechanic, as a shot leaves a muzzle.
    void PlayMuzzleEffect(const Transform& muzzle);

    /// Fills the magazine; `Reset` also brings the pieces back.
    void ResetGun();
    void Reset();
    void SetupParts();
    void Break();
    void Blink();

private:
    void OnUpdate() override;
    std::unique_ptr<IShootingMechanic> CreateMechanic();

    const ConfigGun* _config = nullptr;
    Ref<Robot> _robot;
    std::vector<Ref<PartGun>> _partGuns;
    Ref<ParticleSystem> _particlesSelf;
    std::unique_ptr<IShootingMechanic> _shootingMechanic;
};

} // namespace QuorvexGames::Valdrune
