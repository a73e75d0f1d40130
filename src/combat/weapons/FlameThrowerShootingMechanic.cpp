/*
 * Burns what stands in a cone before the robot, for as long as there is ammunition. Shoot lights
 * the flame, lets it grow and uses up ammunition by the time passed, while damage comes at fixed
 * intervals. Each damage pass sweeps the area, keeps the targets within the cone, counts the guns
 * with a free line to each, and then deals a hit and a burning effect. Reloading or a reset puts
 * the flame out, and its length starts again from zero.
 */
#include "combat/weapons/FlameThrowerShootingMechanic.h"

#include "combat/damage/Chance.h"
#include "combat/detection/DetectArea.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartGun.h"
#include "combat/parts/PartTop.h"
#include "combat/robot/Robot.h"
#include "combat/robot/RobotGun.h"
#include "combat/weapons/BurningEffect.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

FlameThrowerShootingMechanic::FlameThrowerShootingMechanic(RobotGun& gun, const ConfigFlameThrowerMechanic& config)
    : BaseShootingMechanic(gun), _configFlamethrower(config) {
    // One flame for each gun, kept here so that they are played and stopped together.
    for (const Ref<PartGun>& part : gun.Parts())
        part->AddShootEffect(*_flameParticles.emplace_back(config._flameVfx.Instantiate()));
    _robot.SetupDetectAreaByType(RobotDetectAreaType::Sphere);
    _robot._detectArea->SetRadius(config._detectAreaRadius);
}

void FlameThrowerShootingMechanic::Update(float deltaTime) {
    // Worked out before the base update, so that it meets the current value. While a robot without
    // input has a target, ammunition and leave to shoot, it does not reload.
    _canReload = _robot.HasInput() || Ammo() <= 0 || !_robot.CurrentTarget || !_canShoot;
    BaseShootingMechanic::Update(deltaTime);
}

void FlameThrowerShootingMechanic::Reload(float deltaTime) {
    PutOut();
    BaseShootingMechanic::Reload(deltaTime);
    // Judged after the base has added its rounds. With a minimum of 30 percent and a magazine of
    // 50, 14 rounds make 28 percent and still block the flame, while 15 allow it.
    _canShoot =
        _configFlamethrower._minPercentForShootingAfterReloading <= Ammo() * 100 / float(_configGun._ammoPerMagazine);
}

void FlameThrowerShootingMechanic::Reset() {
    PutOut();
    BaseShootingMechanic::Reset();
}

void FlameThrowerShootingMechanic::Shoot() {
    constexpr float GrowthRate = 3; // Of what is missing, a second.

    if (Ammo() <= 0 || !_canShoot)
        return;
    Ignite();
    // Fast at first, then slower: towards a length of 10, at frames of 0.1 seconds, it reaches 3,
    // then 5.1, then 6.57.
    _flameAreaLength = Lerp(_flameAreaLength, _configFlamethrower._coneLength, Clamp01(Time::Delta() * GrowthRate));
    // Fractions of a round count: 20 rounds a second cost 1 round in a frame of 0.05 seconds.
    SetAmmo(Ammo() - Time::Delta() * _configFlamethrower._ammoWasteRate);
    if (Time::Now() - _configFlamethrower._damageDelay >= _lastShootingTime) {
        _lastShootingTime = Time::Now();
        // Raised with each damage pass, not on each frame of the flame.
        _robot.OnShot.Raise();
        DamageEnemiesInFlameArea();
    }
}

void FlameThrowerShootingMechanic::Ignite() {
    // Shoot comes here on each call, but the flames and the sound start only when the fire was
    // out.
    if (std::exchange(_isFire, true))
        return;
    for (const Ref<ParticleSystem>& flame : _flameParticles)
        flame->Play();
    PlayGunSound();
}

void FlameThrowerShootingMechanic::PutOut() {
    // Makes repeated calls harmless, such as one for each call of Reload.
    if (!std::exchange(_isFire, false))
        return;
    _flameAreaLength = 0;
    for (const Ref<ParticleSystem>& flame : _flameParticles)
        flame->Stop();
    if (_robot.IsPlayerRobot)
        FeelManager::Instance().StopGunSound(_configGun._level);
}

void FlameThrowerShootingMechanic::DamageEnemiesInFlameArea() {
    PROFILE_SCOPE("FlameThrowerShootingMechanic.DamageEnemiesInFlameArea");
    const Transform& top = _robot._top->GetTransform();
    const Ray axis{top.Position(), top.Forward()};
    // The cosine of half the cone, to compare with a dot product. For 60 degrees it is 0.866: a
    // target 25 degrees off the axis gives 0.906 and is hit, one at 35 gives 0.819 and is not.
    const float edge = std::cos(glm::radians(_configFlamethrower._coneAngle / 2));

    // Most of what the sweep touches lies outside the cone, so it needs room for more than it can hurt.
    RayHit enemiesBuffer[32];
    for (const RayHit& hit : Physics::SphereCastAll(axis, _flameAreaLength, _flameAreaLength, enemiesBuffer,
                                                    {_configFlamethrower._targetLayers.Mask})) {
        if (!_isFire) // The last victim has ended the shooter, or the match.
            break;
        // Height is left out, so a target counts by its bearing alone.
        const Vec3 direction = Normalized(Flat(hit.Target->WorldCenter() - axis.Origin));
        if (ITarget* target = ITarget::Of(*hit.Target);
            glm::dot(direction, axis.Direction) >= edge && CanHit(_robot, target))
            Scorch(target->Damageable());
    }
}

int FlameThrowerShootingMechanic::CountGunsReaching(const IDamageable& victim) const {
    return int(std::ranges::count_if(_gun.Parts(), [&](const Ref<PartGun>& gun) {
        const Ray line{gun->ShootAnchor().Position(), gun->ShootAnchor().Forward()};
        // Unlike a ray, this notices a wall that the muzzle is poked into.
        const auto hit = Physics::SphereCast(line, 0, glm::distance(line.Origin, victim.Position()),
                                             {_configFlamethrower._obstacleLayers.Mask});
        // A victim may itself be on an obstacle layer, and then must not block the line to itself.
        // The comparison works because the victim is the root of its own objects.
        return !hit || &hit->Target->Root() == &victim.SceneObject();
    }));
}

void FlameThrowerShootingMechanic::Scorch(IDamageable& victim) {
    const int guns = CountGunsReaching(victim);
    if (guns == 0)
        return;
    const Roll roll; // One for both chances.
    const float fullDamage = _robot.CurrentDamage();
    // A one-shot takes the victim's full health however many guns reach it. Otherwise each blocked
    // gun costs its share: a damage of 40 with one of two guns free gives 20, and a critical hit
    // at 150 percent makes that 30.
    float damage =
        roll.IsWithin(_robot.OneShotChance()) ? victim.MaxHp : fullDamage * float(guns) / float(_gun.Parts().size());
    const bool isCritical = roll.IsWithin(_robot.CriticalDamageChance());
    if (isCritical)
        damage *= _robot.CriticalDamagePercent() / 100;

    // Taken from the full damage, not from the share of the free guns: 25 percent of 40 is 10 for
    // each burning hit.
    const int burn = RoundToInt(fullDamage * float(_configFlamethrower._burningDamageInPercents) / 100);
    victim.TakeDamage(damage, _robot, isCritical, false);
    // Comes after the hit, so a chest that has just died from it turns the effect away.
    victim.AddShootingMechanicEffect(_robot,
                                     std::make_unique<BurningEffect>(_robot, victim, burn, _configFlamethrower));
}

} // namespace QuorvexGames::Valdrune
