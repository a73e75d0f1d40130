/*
 * Holds a robot's gun pieces together with the one mechanic that fires them. Init must come first:
 * it stores the pieces and configuration, from which CreateMechanic picks the mechanic that Shoot
 * and OnUpdate then drive. Release gives the pieces back, and an empty piece list is what marks
 * the gun as idle until the next Init.
 */
#include "combat/robot/RobotGun.h"

#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartGun.h"
#include "combat/robot/Robot.h"
#include "combat/weapons/ConfigShootingMechanics.h"
#include "combat/weapons/DefaultShootingMechanic.h"
#include "combat/weapons/FlameThrowerShootingMechanic.h"
#include "combat/weapons/GrenadeLauncherShootingMechanic.h"
#include "data/config/ConfigManager.h"
#include "engine/base/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "match/GameManager.h"

namespace QuorvexGames::Valdrune {

RobotGun::RobotGun() = default;

// Defined here because destroying the unique_ptr needs the complete mechanic type.
RobotGun::~RobotGun() = default;

void RobotGun::Init(Robot& robot, PartGuns guns, const ConfigGun& config) {
    _robot = robot;
    _config = &config;
    _partGuns = std::move(guns);
    for (const Ref<PartGun>& gun : _partGuns)
        gun->RecalculateDebris();
    SetupParts();
    if (config._rangeParticlesTemplateSelf)
        _particlesSelf = config._rangeParticlesTemplateSelf.Instantiate();
    // Comes after _config is set, since CreateMechanic reads the type from it. The previous
    // mechanic, if there is one, is destroyed only once its successor exists.
    _shootingMechanic = CreateMechanic();
    ResetGun();
}

std::unique_ptr<IShootingMechanic> RobotGun::CreateMechanic() {
    const auto& mechanics = *ConfigManager::Master()._configShootingMechanicReferences;
    PoolsService& pools = *GameManager::Instance().PoolsService;
    switch (_config->_shootingMechanicType) {
    case ShootingMechanicTypes::Default: return std::make_unique<DefaultShootingMechanic>(*this, pools);
    case ShootingMechanicTypes::FlameThrower1:
        return std::make_unique<FlameThrowerShootingMechanic>(*this, *mechanics._configFlameThrowerMechanic1);
    case ShootingMechanicTypes::FlameThrower2:
        return std::make_unique<FlameThrowerShootingMechanic>(*this, *mechanics._configFlameThrowerMechanic2);
    case ShootingMechanicTypes::GrenadeLauncher1:
        return std::make_unique<GrenadeLauncherShootingMechanic>(*this, pools,
                                                                 *mechanics._configGrenadeLauncherMechanic1);
    case ShootingMechanicTypes::GrenadeLauncher2:
        return std::make_unique<GrenadeLauncherShootingMechanic>(*this, pools,
                                                                 *mechanics._configGrenadeLauncherMechanic2);
    }
    // Reached when the configured type matches no case. A new mechanic type needs its own case
    // above, or Init throws here.
    throw std::out_of_range(
        fmt::format("Shooting mechanic with type: {0} is incorrect", int(_config->_shootingMechanicType)));
}

// Can be called twice: the second time the particles are null and the piece list is empty, so
// nothing happens.
void RobotGun::Release() {
    if (_particlesSelf)
        std::exchange(_particlesSelf, nullptr)->GetObject().Destroy();
    // The mechanic stays until the next `Init`: this may be happening inside one of its own shots.
    if (!_partGuns.empty())
        ResetGun();
    // The member is emptied before the first piece is released, so code reached from a release
    // finds no half-released list.
    for (const Ref<PartGun>& gun : std::exchange(_partGuns, {}))
        gun->Release();
}

float RobotGun::GetBonusReloadSpeed() const {
    return _robot->AdditionalReloadSpeedPercent();
}

float RobotGun::GetFullReloadChance() const {
    return _robot->FullReloadChance();
}

// No time passes while the delta is zero, so the mechanic is left alone. A filled piece list
// implies that Init has made a mechanic.
void RobotGun::OnUpdate() {
    if (!_partGuns.empty() && Time::Delta() > 0)
        _shootingMechanic->Update(Time::Delta());
}

void RobotGun::Shoot() {
    _shootingMechanic->Shoot();
    Shot.Raise();
}

// A single particle system serves all muzzles and jumps to the latest one. Stopping it first makes
// it restart when shots follow each other faster than the effect runs out.
void RobotGun::PlayMuzzleEffect(const Transform& muzzle) {
    if (!_particlesSelf)
        return;
    _particlesSelf->GetTransform().SetPosition(muzzle.Position());
    _particlesSelf->GetTransform().SetRotation(muzzle.Rotation());
    _particlesSelf->Stop();
    _particlesSelf->Play();
}

// The check covers a robot that is reset before its gun was ever initialised.
void RobotGun::ResetGun() {
    if (_shootingMechanic)
        _shootingMechanic->Reset();
}

void RobotGun::Reset() {
    for (const Ref<PartGun>& gun : _partGuns)
        gun->Reset();
    ResetGun();
}

void RobotGun::SetupParts() {
    for (const Ref<PartGun>& gun : _partGuns)
        gun->GetTransform().ResetLocal();
}

void RobotGun::Break() {
    for (const Ref<PartGun>& gun : _partGuns)
        gun->Break();
}

void RobotGun::Blink() {
    for (const Ref<PartGun>& gun : _partGuns)
        gun->ActivateBlinking();
}

} // namespace QuorvexGames::Valdrune
