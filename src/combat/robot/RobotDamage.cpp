/*
 * Carries a robot's health from spawn through hits and healing to death and back. TakeDamage
 * filters and rounds a hit, credits the attacker and lowers _hp; at zero or below it goes on to
 * Die, which shuts the robot down and raises Destroyed with the killer and the assistants. Respawn
 * switches the object back on, resets and places it, and starts a timed spell of invincibility.
 * The methods here change health through SetCurrentHp, so listeners hear of each change.
 */
#include "combat/robot/Robot.h"

#include "combat/GameLayers.h"
#include "combat/PoolsService.h"
#include "combat/damage/Chance.h"
#include "combat/detection/AttackVisualization.h"
#include "combat/detection/DetectArea.h"
#include "combat/parts/ConfigRobotPartStats.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartTop.h"
#include "combat/robot/RobotGun.h"
#include "combat/weapons/ShootingMechanic.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/effects/ParticleSystem.h"
#include "match/GameManager.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

// MaxHp has to be set before SetCurrentHp, which caps against it. Of the part levels, only the
// top's counts towards health.
void Robot::SetupHp() {
    const auto& stats = *ConfigManager::Master().ConfigRobotPartStats;
    MaxHp = WithBonus(float(stats.GetTopHpValueByLevel(PartLevelsData.Top.Level)), BonusHpPercents());
    SetCurrentHp(MaxHp);
}

// Caps the upper end only: an overkill hit leaves _hp below zero, which is why TakeDamage tests
// for <= 0. The event is raised even when the value stays the same.
void Robot::SetCurrentHp(float value) {
    _hp = std::min(value, MaxHp);
    CurrentHpChanged.Raise(_hp);
}

void Robot::Heal(float health, bool playParticles) {
    if (IsDead)
        return;
    SetCurrentHp(_hp + health);
    if (playParticles)
        _healVFX->Play();
    OnHeal.Raise();
}

void Robot::TakeDamage(float damage, IDamageSource& source, bool isCriticalDamage, bool) {
    const ConfigSettings& settings = ConfigSettings::Instance();
    if (!IsUsed() || IsDead || _isInvincible || _isShieldActive || (IsPlayerRobot && settings._godmode))
        return;
    FeelManager& feel = FeelManager::Instance();
    if (RollChance(DamageDodgeChance()))
        return feel.Play(FeelEvent::DamageDodged, _anchorDamageText->Position(), 1.0f);
    ReportHitToMatch(damage, source);

    // A one-shot deals exactly the current or the full health, and must not be rounded down to less.
    const bool isOneShot = settings._oneHitKill || damage == _hp || damage == MaxHp;
    // An ordinary hit is rounded but costs at least 1, so 0.3 becomes 1. A one-shot is rounded up:
    // with 35.4 health left, a hit of 35.4 becomes 36, where plain rounding to 35 would leave 0.4
    // and a living robot.
    const float amount =
        isOneShot ? std::ceil(settings._oneHitKill ? _hp : damage) : std::max(std::nearbyint(damage), 1.0f);
    feel.Play(isCriticalDamage ? FeelEvent::CriticalDamageFloatingText : FeelEvent::DamageFloatingText,
              _anchorDamageText->Position(), amount);
    RememberAttacker(source);
    Of(source).IncreaseAmountOfDamageDealt(RoundToInt(amount));

    _bottom->ActivateBlinking();
    _top->ActivateBlinking();
    _gun->Blink();
    if (!_gun->ShootingMechanic().IsActive())
        _top->DamageAnimate();

    // Must come before _hp is lowered, as it reports only the health that was there to take. A hit
    // of 50 on 30 health passes 30 here, while the statistic above counts the full 50.
    source.Deal(std::min(_hp, amount));
    // With a return of 20 percent, a hit of 50 sends 10 back. The attacker takes it through the
    // same TakeDamage, dodge and rounding included.
    if (IsPlayerRobot && DamageReturnPercent() != 0)
        Of(source).TakeDamage(amount * DamageReturnPercent() / 100, *this, false, false);

    SetCurrentHp(_hp - amount);
    DamageReceived.Raise(amount);
    if (_hp <= 0) // Read again: a listener may have saved it.
        Die();
}

// Has to run before the hit is subtracted: comparing _hp with MaxHp is how it knows that an enemy
// was still at full health and fell to a single blow. It sees the damage before rounding.
void Robot::ReportHitToMatch(float damage, const IDamageSource& source) {
    GameManager& game = GameManager::Instance();
    if (IsPlayerRobot) {
        game.IsNotDamagedInMatch = false;
    } else if (source.IsPlayerRobot) {
        game.IsNotDamageDealtInMatch = false;
        game.SetupDamagedEnemiesData(*this);
        if (_hp >= MaxHp && damage >= MaxHp)
            game.SetupOneShotEnemyData();
    }
}

void Robot::IncreaseAmountOfDamageDealt(int amount) {
    _robotStatistic.AmountOfDamageDealt = RoundToInt(double(_robotStatistic.AmountOfDamageDealt) + amount);
}

// Keeps the attackers ordered from oldest to latest hit. Erasing the entry first lets a repeat
// attacker move to the end, so the loop can drop expired entries from the front and stop at the
// first fresh one, at the latest the one just added.
void Robot::RememberAttacker(IDamageSource& source) {
    _currentDamageSource = source;
    _assistsData.erase(&source);
    _assistsData[source] = Time::Now();
    while (_assistsData.begin()->second < Time::Now() - ConfigSettings::Instance()._assistDuration)
        _assistsData.erase(Ref(_assistsData.begin()->first));
}

// Inserting at the front turns the order round, so the latest helper comes first. Without a killer
// the result is empty.
Assistants Robot::FindAssistants(const IDamageSource* killer) const {
    Assistants assistants;
    for (const auto& [attacker, time] : _assistsData)
        if (killer && attacker && attacker != killer && attacker->Team == killer->Team)
            assistants.insert(assistants.begin(), attacker.Get());
    return assistants;
}

// IsDead is set before anything else, so a second call made while this one runs returns at once,
// and healing or input arriving meanwhile is ignored.
void Robot::Die() {
    if (std::exchange(IsDead, true))
        return;
    _controller->SetEnabled(false);
    ClearShootingMechanicEffects();
    _gun->ResetGun();
    // Input_Set would return early now that IsDead is set; this one has no such check.
    Input_ForceStop();
    StopWalkAnimation();
    if (_attackVisualization)
        _attackVisualization->GetObject().SetActive(false);

    IDamageSource* killer = _currentDamageSource.Get();
    if (killer && killer->IsPlayerRobot) {
        FeelManager::Instance().Play(FeelEvent::EnemyDestroyedByPlayer, Position(),
                                     ConfigSettings::Instance().GetRandomEnemyDestroyedComment());
        Of(*killer).AddFragMarker();
    }
    ShowDestruction();
    SetBoosterEntitiesActiveStatus(false);

    // Gathered before the attacker list is cleared below.
    const Assistants assistants = FindAssistants(killer);
    GetObject().SetActive(false);
    _assistsData.clear();
    // Raised before the batteries drop to zero, so listeners can still read how many the robot
    // carried.
    Destroyed.Raise(killer, assistants);
    SetNumberOfBatteries(0);
}

void Robot::ShowDestruction() {
    ParticleSystem& blast = GameManager::Instance().PoolsService->RobotDestroyParticlesPool->Take();
    blast.GetTransform().SetPosition(_damageTransform->Position());
    _top->Break();
    _bottom->Break();
    _gun->Break();
}

void Robot::Respawn(const Transform& respawnTransform) {
    GetObject().SetActive(true);
    ResetParts();
    Reset();
    // Placed first, so that whoever hears of it finds it there.
    _agent->Warp(respawnTransform.Position());
    GetTransform().SetRotation(respawnTransform.Rotation());
    // Comes before EnableInvincibility, so a view that a listener attaches now is in place when
    // InvincibilityChanged is raised.
    Respawned.Raise();

    EnableInvincibility();
    _pendingVulnerability = ExecuteWithDelay([this] { DisableInvincibility(); },
                                             ConfigSettings::Instance()._invicibilityAfterSpawnDuration);
    SetBoosterEntitiesActiveStatus(true);
}

void Robot::SetInvincible(bool isInvincible) {
    _isInvincible = isInvincible;
    InvincibilityChanged.Raise(isInvincible);
}

// While invincible the robot detects no targets either: its detection area is emptied and switched
// off until DisableInvincibility.
void Robot::EnableInvincibility() {
    SetInvincible(true);
    _detectArea->Reset();
    _detectArea->GetObject().SetActive(false);
    GetObject().SetLayer(GameLayers::Default);
}

void Robot::DisableInvincibility() {
    SetInvincible(false);
    _detectArea->GetObject().SetActive(true);
    GetObject().SetLayer(GameLayers::Robot);
}

// On a dead robot the effect is simply destroyed with the parameter, so nothing is added after Die
// has cleared the effects.
void Robot::AddShootingMechanicEffect(IDamageSource& source, std::unique_ptr<IShootingMechanicEffect> effect) {
    if (!IsDead)
        _shootingMechanicEffects.Add(source, std::move(effect), GetTransform(),
                                     _top->_shootingMechanicEffectAnchor->Position());
}

} // namespace QuorvexGames::Valdrune
