/*
 * Turns a pull of the trigger into one grenade, or into a volley from the barrels of the current
 * gun. Shoot rolls the damage once and hands it to LaunchGrenade or to the Volley coroutine, which
 * calls LaunchGrenade at intervals. LaunchGrenade takes a projectile from the pool, fills it from
 * the config and spends a round through Discharge. Both ways end in StartCooldown, which passes
 * the turn to the next gun.
 */
#include "combat/weapons/GrenadeLauncherShootingMechanic.h"

#include "combat/PoolsService.h"
#include "combat/parts/PartGun.h"
#include "combat/parts/PartTop.h"
#include "combat/robot/Robot.h"
#include "combat/weapons/BallisticProjectile.h"
#include "combat/weapons/ConfigShootingMechanics.h"
#include "engine/base/Profiler.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"

namespace QuorvexGames::Valdrune {

GrenadeLauncherShootingMechanic::GrenadeLauncherShootingMechanic(RobotGun& gun, PoolsService& poolsService,
                                                                 const ConfigGrenadeLauncherMechanic& config)
    : BaseShootingMechanic(gun), _poolsService(poolsService), _configGrenadeLauncherMechanic(config) {
    _robot.SetupDefaultDetectArea();
}

void GrenadeLauncherShootingMechanic::Shoot() {
    if (!CanFireRound() || !_robot.CurrentTarget)
        return;
    PROFILE_SCOPE("GrenadeLauncherShootingMechanic.Shoot");
    IDamageable& target = _robot.CurrentTarget->Damageable();
    if (_configGrenadeLauncherMechanic._isShotFromAllGuns) {
        // Volley runs on over many frames, so firing and reloading stay off until the cooldown at
        // its end switches them on again.
        EnableGun(false);
        _volley = Run(Volley(target, RollDamage()));
        return;
    }
    LaunchGrenade(CurrentGun().ShootAnchor(), target.Position(), RollDamage());
    CurrentGun().Shoot();
    _robot._top->ShootAnimate();
    // Comes last, because it moves the turn on and CurrentGun would then answer another gun.
    StartCooldown();
}

void GrenadeLauncherShootingMechanic::Reset() {
    // A volley left running would go on firing after the reset and then disable the gun with its
    // own cooldown.
    _volley.Stop();
    BaseShootingMechanic::Reset();
}

Task<> GrenadeLauncherShootingMechanic::Volley(Ref<IDamageable> target, RolledDamage damage) {
    Vec3 targetPosition = target->Position();
    for (const GunOrderTypes barrel : _configGrenadeLauncherMechanic._gunsOrder) {
        // Nothing reloads during a volley, so a magazine of 2.5 fires two grenades, drops to 0.5
        // and stops here, even if more barrels are listed.
        if (Ammo() < 1)
            break;
        // Once the target is gone, the remaining grenades go to the last place it was seen.
        if (target && target->IsPresent())
            targetPosition = target->Position();
        PartGun& gun = CurrentGun();
        // One index picks both the muzzle and the animation trigger, so the two lists must keep
        // the same order.
        const auto index = std::size_t(barrel);
        LaunchGrenade(gun.ShootAnchors().empty() ? gun.ShootAnchor() : *gun.ShootAnchors().at(index), targetPosition,
                      damage);
        gun.ShootAnimationByAnimationHash(PartGun::BarrelTriggers.at(index));
        co_await Delay(_configGrenadeLauncherMechanic._shotDelay);
    }
    StartCooldown();
}

void GrenadeLauncherShootingMechanic::LaunchGrenade(const Transform& muzzle, Vec3 targetPosition, RolledDamage damage) {
    const ConfigGrenadeLauncherMechanic& config = _configGrenadeLauncherMechanic;
    BallisticProjectile& grenade = _poolsService.BallisticProjectilesPool->Take(config._poolId);
    grenade.GetTransform().SetPosition(muzzle.Position());
    // Only the yaw comes from the target. The pitch is the configured angle, negated, however near
    // or far the target stands.
    const Quat heading = FromEuler({-config._firingAngle, YawOf(targetPosition - muzzle.Position()), 0});
    grenade.Init(
        _robot,
        {.ExplosionParticlesPool = _poolsService.ProjectileContactParticleByLevelPool.get(),
         .TargetPosition = targetPosition,
         .ShootingDirection = heading * Axis::Forward,
         .Gravity = Physics::Instance().Gravity,
         .Damage = damage.Amount,
         .IsCriticalDamage = damage.IsCritical,
         .Angle = config._firingAngle,
         .SpeedMultiplier = config._speedMultiplier,
         .LifeTime = config._lifeTime,
         .ExplosionOuterRadius = config._explosionOuterRadius,
         .ExplosionInnerRadius = config._explosionInnerRadius,
         .OuterRadiusDamageFactor = config._outerRadiusDamageFactor,
         .RotationSpeed = Random::Range(config._projectileMinRotationSpeed, config._projectileMaxRotationSpeed),
         .TargetLayerMask = config._targetLayers.Mask},
        config._poolId);
    grenade.Launch();
    Discharge(muzzle);
}

} // namespace QuorvexGames::Valdrune
