/*
 * Keeps a pooled drone by the robot's gun while a use lasts and lets it fire pooled projectiles at
 * the robot's current target. `DroneBooster::Use` takes the drone, initializes it and lists it
 * with the robot before the timing starts, and `Dispose` undoes this. In between,
 * `Drone::OnUpdate` moves and turns it each frame, and then either reloads or shoots.
 */
#include "boosters/effects/DroneBooster.h"

#include "boosters/effects/DroneProjectile.h"
#include "combat/parts/PartTop.h"
#include "combat/robot/Robot.h"
#include "combat/robot/RobotGun.h"
#include "engine/base/Time.h"
#include "engine/render/effects/ParticleSystem.h"

namespace QuorvexGames::Valdrune {

void Drone::Initialize(Robot& owner, IPool<DroneProjectile>& projectilesPool, const AuxiliaryDroneConfig& config,
                       ParticleSystem* shotEffect) {
    _owner = owner;
    _projectilesPool = &projectilesPool;
    _config = &config;
    _shotEffect = shotEffect;
    ResetReload();
    // Set at once, or the drone would glide in from wherever its last use left it.
    GetTransform().SetPosition(WantedPosition());
}

void Drone::Release() {
    // Without an owner `OnUpdate` and `OnEnable` do nothing, which keeps a pooled drone idle.
    _owner = nullptr;
    // The effect is instantiated anew for each use, so it is destroyed here and not pooled with
    // the drone.
    if (_shotEffect)
        std::exchange(_shotEffect, nullptr)->GetObject().Destroy();
    PoolableObject::Release();
}

void Drone::OnEnable() {
    if (_owner)
        GetTransform().SetPosition(WantedPosition());
}

void Drone::OnUpdate() {
    if (!_owner)
        return;
    Transform& transform = GetTransform();
    // Covers a share of the remaining gap: a speed of 5 and a frame of 0.02 s close 10% of it. The
    // clamp keeps a long frame from overshooting.
    transform.SetPosition(
        Lerp(transform.Position(), WantedPosition(), Clamp01(Time::Delta() * _config->_droneMoveSpeed)));

    ITarget* target = _owner->CurrentTarget.Get();
    const bool isLookAtTarget = TurnTo(target);
    // Reloading goes on without a target, so a loaded drone fires as soon as it faces a new one.
    if (_currentReloadDuration > 0) {
        _currentReloadDuration -= Time::Delta();
        _animator->ResetTrigger(target ? IdleTrigger : AimTrigger);
        _animator->SetTrigger(target ? AimTrigger : IdleTrigger);
    } else if (isLookAtTarget) {
        // The target is not null here, because `TurnTo` answers false without one.
        Shoot(*target);
    }
}

Vec3 Drone::WantedPosition() const {
    return _owner->Gun().GetTransform().Position() + _config->_dronePositionOffset;
}

bool Drone::TurnTo(ITarget* target) {
    constexpr float AimTolerance = 1; // Degrees.
    Transform& transform = GetTransform();
    const float step = Time::Delta() * _config->_droneMoveSpeed;
    if (!target) {
        // With nothing to aim at, it turns along with the top of the robot.
        transform.SetRotation(Lerp(transform.Rotation(), _owner->_top->GetTransform().Rotation(), Clamp01(step)));
        return false;
    }
    const float wanted = YawOf(target->Damageable().Position() - transform.Position());
    // The step is in radians and the angles are in degrees. A speed of 2 over 0.02 s gives 0.04
    // radians, about 2.3 degrees.
    const float yaw = MoveTowardsAngle(YawOf(transform.Forward()), wanted, glm::degrees(step));
    transform.SetEuler({0, yaw, 0});
    return std::abs(DeltaAngle(yaw, wanted)) < AimTolerance;
}

void Drone::Shoot(ITarget& target) {
    _animator->SetTrigger(ShotTrigger);
    IDamageable& victim = target.Damageable();
    const auto aim = [&](Transform& transform) {
        transform.SetPosition(_shotPoint->Position());
        transform.LookAt(victim.Position());
    };
    DroneProjectile& projectile = _projectilesPool->Take();
    // Has to come before `Launch`, which takes the first direction from the projectile's
    // transform.
    aim(projectile.GetTransform());
    if (_shotEffect) {
        aim(_shotEffect->GetTransform());
        _shotEffect->Play();
    }
    projectile.Launch(*_owner, victim, _config->_droneProjectileMoveSpeed, _config->_droneDamagePercent,
                      _owner->IsPlayerRobot);
    ResetReload();
}

void Drone::ResetReload() {
    // A delay of 2 s with a 25% bonus becomes 1.5 s. From 100% on nothing is left to wait for, and
    // it fires in every frame in which it faces the target.
    _currentReloadDuration = _config->_droneAttackSpeed * (1 - _owner->AdditionalReloadSpeedPercent() / 100);
}

void DroneBooster::Use(Robot& robot) {
    _robot = robot;
    _currentDrone = _dronePool.Take();
    _currentDrone->Initialize(robot, _projectilePool, Config,
                              Config._shotEffect ? &Config._shotEffect.Instantiate() : nullptr);
    robot._boosterEntities.emplace_back(_currentDrone->GetObject());
    Booster::Use(robot);
}

void DroneBooster::Dispose() {
    // Null when the use has already ended and the match then disposes of the booster again; only
    // `Finished` is raised then.
    if (Drone* drone = std::exchange(_currentDrone, nullptr).Get()) {
        drone->Release();
        std::erase(_robot->_boosterEntities, Ref(&drone->GetObject()));
    }
    _robot = nullptr;
    Booster::Dispose();
}

} // namespace QuorvexGames::Valdrune
