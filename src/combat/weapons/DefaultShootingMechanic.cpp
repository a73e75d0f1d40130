/*
 * Fires the robot's ordinary guns: one projectile, a fan of them, or a shot that lands at once.
 * Shoot checks that a round can be fired at a target, rolls the damage, settles the gun's side of
 * the shot, and only then hands over to the method for the attack type. Bullets and projectiles
 * come from the shared pools and are set up anew for each shot.
 */
#include "combat/weapons/DefaultShootingMechanic.h"

#include "combat/PoolsService.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartGun.h"
#include "combat/parts/PartTop.h"
#include "combat/robot/Robot.h"
#include "combat/weapons/HitScanBullet.h"
#include "combat/weapons/Projectile.h"
#include "core/util/RandomExtensions.h"
#include "engine/base/Profiler.h"

namespace QuorvexGames::Valdrune {

DefaultShootingMechanic::DefaultShootingMechanic(RobotGun& gun, PoolsService& poolsService)
    : BaseShootingMechanic(gun), _poolsService(poolsService) {
    _robot.SetupDefaultDetectArea();
}

void DefaultShootingMechanic::Shoot() {
    if (!CanFireRound() || !_robot.CurrentTarget)
        return;
    PROFILE_SCOPE("DefaultShootingMechanic.Shoot");
    PartGun& gun = CurrentGun();
    // Rolled once, so the pellets of a fan share the same damage and are critical together. The
    // muzzle and the target are references, so a Shot must not be kept beyond this call.
    const Shot shot{gun.ShootAnchor(), _robot.CurrentTarget->Damageable(), RollDamage()};
    gun.Shoot();
    _robot._top->ShootAnimate();
    Discharge(shot.Muzzle);
    StartCooldown();

    // Last, because a hit-scan shot lands at once, and may end the shooter or the match.
    switch (_configGun._gunAttackType) {
    case GunAttackType::Hitscan: return FireHitScan(shot);
    case GunAttackType::MultipleProjectiles: return FireFan(shot);
    // Only the player's single projectiles follow their target. Those of other robots, and
    // pellets, fly straight on.
    case GunAttackType::SingleProjectile:
        return SpawnSingleProjectile(shot, _robot.IsPlayerRobot, 0, _configGun._projectileSpeed);
    }
}

void DefaultShootingMechanic::FireHitScan(const Shot& shot) {
    HitScanBullet& bullet = _poolsService.HitScanBulletPool->Take();
    bullet.GetTransform().SetPosition(shot.Muzzle.Position());
    bullet.Init(_robot, shot.Target, shot.Damage.Amount, _robot.OneShotChance(), _configGun._duration,
                _configGun._hitscanRadius, shot.Damage.IsCritical);
    // Taken as a copy before the bullet is fired, because the shot may end the shooter, and the
    // muzzle with it.
    const Quat heading = shot.Muzzle.Rotation();
    _poolsService.PlayContactEffect(_configGun, bullet.Shoot(), heading);
}

void DefaultShootingMechanic::FireFan(const Shot& shot) {
    const int count = _configGun._amountOfProjectiles;
    for (int pellet = 0; pellet < count; ++pellet) {
        // Spreads the pellets evenly about the aim: five over 40 degrees go to -20, -10, 0, 10 and
        // 20. A single pellet flies straight, which also avoids dividing zero by zero.
        const float offset = count == 1 ? 0 : _configGun._spreadAngle * (float(pellet) / float(count - 1) - 0.5f);
        // Drawn for each pellet, so the fan also spreads out in depth. Each one carries the full
        // rolled amount, not a share of it.
        SpawnSingleProjectile(shot, false, offset,
                              RandomExtensions::GetValueFromRange(_configGun._projectileSpeedRange));
    }
}

void DefaultShootingMechanic::SpawnSingleProjectile(const Shot& shot, bool followTarget, float yawOffset, float speed) {
    PROFILE_SCOPE("DefaultShootingMechanic.SpawnSingleProjectile");
    Projectile& projectile = _poolsService.BaseProjectilesPool->Take();
    projectile.GetTransform().SetPosition(shot.Muzzle.Position());
    projectile.GetTransform().SetRotation(shot.Muzzle.Rotation());
    projectile._damageSource = _robot;
    projectile._followTarget = followTarget;
    // The projectile starts at the muzzle, where it could otherwise strike its own shooter. This
    // and the fields above are set before Launch sends it off.
    projectile.AddIgnoredSceneObject(_robot.GetObject());
    projectile.SetTarget(&shot.Target);
    projectile.Launch(_configGun, shot.Damage.Amount, _robot.OneShotChance(), shot.Damage.IsCritical, yawOffset, speed);
}

} // namespace QuorvexGames::Valdrune
