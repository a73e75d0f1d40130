/*
 * Keeps the magazine as a fraction that reloading raises and each shot lowers by one, and takes
 * the robot's guns in turn. All changes to it go through SetAmmo, which tells the listeners.
 * Firing and reloading are switched together by EnableGun, which StartCooldown turns off and its
 * delayed callback turns on again.
 */
#include "combat/weapons/ShootingMechanic.h"

#include "combat/damage/Chance.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartGun.h"
#include "combat/robot/Robot.h"
#include "combat/robot/RobotGun.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

BaseShootingMechanic::BaseShootingMechanic(RobotGun& gun) : _gun(gun), _robot(gun.Owner()), _configGun(gun.Config()) {}

void BaseShootingMechanic::Update(float deltaTime) {
    if (_canReload)
        Reload(deltaTime);
}

void BaseShootingMechanic::Reload(float deltaTime) {
    // Rolled anew at each call, so the odds of an instant refill add up over the time spent
    // reloading.
    if (RollChance(_gun.GetFullReloadChance()))
        SetAmmo(float(_configGun._ammoPerMagazine));
    else
        SetAmmo(_ammo + WithBonus(_configGun._reloadSpeed * deltaTime, _gun.GetBonusReloadSpeed()));
}

void BaseShootingMechanic::Reset() {
    // A cooldown still pending could otherwise enable the gun in the middle of a later one.
    _cooldown.Stop();
    EnableGun(true);
    SetAmmo(float(_configGun._ammoPerMagazine));
    Reseted.Raise();
}

void BaseShootingMechanic::SetAmmo(float ammo) {
    ammo = std::clamp(ammo, 0.0f, float(_configGun._ammoPerMagazine));
    // Compared after clamping, so reloading a full magazine raises nothing.
    if (std::exchange(_ammo, ammo) != ammo)
        AmmoChanged.Raise(ammo);
}

RolledDamage BaseShootingMechanic::RollDamage() const {
    const bool isCritical = RollChance(_robot.CriticalDamageChance());
    // With a damage of 40 and a critical percentage of 150, a critical hit deals 60.
    return {_robot.CurrentDamage() * (isCritical ? _robot.CriticalDamagePercent() / 100 : 1), isCritical};
}

PartGun& BaseShootingMechanic::CurrentGun() const {
    return *_gun.Parts().at(_currentGunID);
}

void BaseShootingMechanic::Discharge(const Transform& muzzle) {
    _gun.PlayMuzzleEffect(muzzle);
    SetAmmo(_ammo - 1);
    PlayGunSound();
    _robot.OnShot.Raise();
}

void BaseShootingMechanic::StartCooldown() {
    _currentGunID = (_currentGunID + 1) % _gun.Parts().size();
    EnableGun(false);
    _cooldown = Run(After(Delay(_configGun._delayBetweenShots), [this] { EnableGun(true); }));
}

void BaseShootingMechanic::PlayGunSound() const {
    // The toy gun of level 0 borrows the voice of the first real one.
    if (_robot.IsPlayerRobot)
        FeelManager::Instance().PlayGunShotSound(std::max(_configGun._level, 1), _robot.Position());
}

} // namespace QuorvexGames::Valdrune
