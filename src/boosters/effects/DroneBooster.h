#pragma once

#include "boosters/config/ConfigBooster.h"
#include "boosters/effects/Booster.h"
#include "core/pools/PoolableObject.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

class ITarget;

/// Hovers by its owner's gun and fires at its owner's target.
class Drone final : public PoolableObject {
public:
    /// The model needs the node "muzzle".
    static Drone& Build(GameObject& root, std::string_view model, std::string_view exhaust);

    /// `shotEffect` is optional, and is destroyed with the drone's release.
    void Initialize(Robot& owner, IPool<DroneProjectile>& projectilesPool, const AuxiliaryDroneConfig& config,
                    ParticleSystem* shotEffect);
    void Release() override;

private:
    static constexpr AnimatorId IdleTrigger{"Idle"}, AimTrigger{"Aim"}, ShotTrigger{"Shot"};

    void OnEnable() override;
    void OnUpdate() override;
    Vec3 WantedPosition() const;
    /// Answers whether it faces the target.
    bool TurnTo(ITarget* target);
    void Shoot(ITarget& target);
    void ResetReload();

    Ref<Animator> _animator;
    Ref<Transform> _shotPoint;
    Ref<Robot> _owner;
    IPool<DroneProjectile>* _projectilesPool = nullptr;
    const AuxiliaryDroneConfig* _config = nullptr;
    Ref<ParticleSystem> _shotEffect;
    float _currentReloadDuration = 0; ///< Seconds until it may fire.
};

class DroneBooster final : public Booster<AuxiliaryDroneConfig> {
public:
    DroneBooster(const AuxiliaryDroneConfig& config, BoostersService& service, IPool<Drone>& dronePool,
                 IPool<DroneProjectile>& projectilePool)
        : Booster(config, service), _dronePool(dronePool), _projectilePool(projectilePool) {}

    void Use(Robot& robot) override;
    void Dispose() override;

private:
    IPool<Drone>& _dronePool;
    IPool<DroneProjectile>& _projectilePool;
    Ref<Drone> _currentDrone;
    Ref<Robot> _robot;
};

} // namespace QuorvexGames::Valdrune
