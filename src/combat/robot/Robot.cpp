/*
 * Runs the life of a pooled robot and its frame loop. `Init` readies it, the setters attach its
 * parts, `Reset` brings it to life, and `Release` hands the parts back and wipes the match's
 * state. `Reset` relies on the levels, both body parts and a detect area being set before it. In
 * each frame `Aim` picks the target and judges the angle, and `Shoot` acts on both, so their order
 * matters.
 */
#include "combat/robot/Robot.h"

#include "combat/GameLayers.h"
#include "combat/damage/Chance.h"
#include "combat/detection/AttackVisualization.h"
#include "combat/detection/DetectArea.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/ConfigRobotPartStats.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartTop.h"
#include "combat/robot/RobotGun.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigReferences.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

void Robot::Init() {
    PROFILE_SCOPE("Robot.Init");
    PoolableObject::Init();
    GetObject().SetLayer(GameLayers::Robot);
    SetInvincible(false);
    for (CanvasGroup* group : {&*_internalRobotUiGroup, &*_batteryUiGroup, &*_plate}) {
        // A fade still running from an earlier use would overwrite the alpha set next.
        Tweens::KillAll(*group);
        group->Alpha = 1;
    }
    _plate->GetTransform().ResetLocal();
    SetInfoVisibilityState(true);
    SetInvisibleStatusMarker(false);
    _shootingBlockedByAI = false;
    _traitsStatsContainer = {this};
    // Subscribed on every `Init`, since `Release` clears the event.
    OnShot.Subscribe(this, &Robot::Reveal);
}

void Robot::Release() {
    ReleaseFragMarkers();
    _shootingMechanicEffects.Clear();
    if (_attackVisualization)
        std::exchange(_attackVisualization, nullptr)->GetObject().Destroy();
    _gun->Release();
    // The top hangs on the bottom, so it is handed back first.
    if (_top)
        std::exchange(_top, nullptr)->Release();
    if (_bottom)
        std::exchange(_bottom, nullptr)->Release();
    PoolableObject::Release();

    for (EventBase* event : std::initializer_list<EventBase*>{
             &OnShot, &HiddenOnMatchEnded, &DamageDealt, &DamageReceived, &InternalUIFadedOut, &CurrentHpChanged,
             &OnHeal, &NumberOfBatteriesChanged, &Destroyed, &Respawned, &ControlEnabled})
        event->Clear();

    // Nothing of this match may reach the next.
    if (_detectArea)
        _detectArea->Reset();
    for (const TaskHandle& pending : {_pendingVulnerability, _pendingRevealReset})
        pending.Stop();
    _robotStatistic = {};
    _assistsData.clear();
    _boosterEntities.clear();
    _currentDamageSource = nullptr;
    _currentCoverArea = nullptr;
    CurrentTarget = nullptr;
    _numberOfBatteries = 0;
    _isControllable = _isShieldActive = false;
}

void Robot::SetBottom(PartBottom& bottom) {
    bottom.GetTransform().SetParent(&*_visualContainer, Keep::Local);
    bottom.RecalculateDebris();
    _bottom = bottom;
}

// Unlike the bottom, the top gets no parent here: `PartsBuilder` has already hung it on the
// bottom's anchor.
void Robot::SetTop(PartTop& top) {
    top.RecalculateDebris();
    _top = top;
}

void Robot::Reset() {
    PROFILE_SCOPE("Robot.Reset");
    IsDead = false;
    SetupHp();
    // The plain value for the bottom's level, without the bonus from the stats.
    _moveSpeed =
        ConfigManager::Master().ConfigRobotPartStats->GetBottomMoveSpeedValueByLevel(PartLevelsData.Bottom.Level);
    _shootingBlockedByAI = _hasInput = _shotRecently = false;
    _agent->Speed = _moveSpeed;
    WakeAgent();
    _damageTransform = _top->_anchorDamage;
    _controller->SetEnabled(true);

    _detectArea->Reset();
    CurrentTarget = nullptr;
    _gun->ResetGun();
    if (_attackVisualization)
        _attackVisualization->GetObject().SetActive(true);

    GetTransform().SetParent(nullptr);
    if (ConfigSettings::Instance()._useRobotSpawnDropAnimation)
        _baseRobotAnimator->SetTrigger("spawn_t");
    _bottom->GetTransform().ResetLocal();
    _top->GetTransform().ResetLocal();
    // With no stored yaw, the next `Aim` starts from the body's direction instead of where the top
    // pointed in its last life.
    _turretYaw.reset();
    _gun->SetupParts();
}

void Robot::ResetParts() {
    _top->Reset();
    _bottom->Reset();
    _gun->Reset();
}

void Robot::SetControllable(bool isControllable) {
    _isControllable = isControllable;
    ControlEnabled.Raise(isControllable);
}

void Robot::OnUpdate() {
    if (IsDead || !_isControllable)
        return;
    Move();
    Aim();
    Shoot();
    if (IsDead || !IsUsed()) // Returned damage can kill the shooter.
        return;
    Animate();
    PROFILE_SCOPE("Robot.UpdateShootingMechanicEffectsStatus");
    _shootingMechanicEffects.Update(Time::Delta());
}

void Robot::Aim() {
    PROFILE_SCOPE("Robot.Aim");
    constexpr float Tolerance = 5; // Degrees.

    const float bodyYaw = YawOf(GetTransform().Forward());
    CurrentTarget = _detectArea->MainTarget();
    // Without a target the top turns back to the front.
    const float bearing = CurrentTarget ? YawOf(CurrentTarget->Damageable().Position() - Position()) : bodyYaw;
    // At 360 degrees a second and 0.02 seconds a frame, the top turns 7.2 degrees at a time. For a
    // target 90 degrees away it reaches 86.4 after 12 frames, which is within the tolerance.
    _turretYaw = MoveTowardsAngle(_turretYaw.value_or(bodyYaw), bearing, _top->Config()._rotationSpeed * Time::Delta());
    _top->GetTransform().SetEuler({0, *_turretYaw, 0});
    _aimingAtTarget = std::abs(DeltaAngle(*_turretYaw, bearing)) < Tolerance;
}

void Robot::Shoot() {
    PROFILE_SCOPE("Robot.Shoot");
    // The target is checked as well because `_aimingAtTarget` is also true when the top faces
    // front with nothing to aim at. A zero delta means that game time stands still, and then
    // nothing may fire.
    if (!_hasInput && _aimingAtTarget && !_shootingBlockedByAI && CurrentTarget && Time::Delta() > 0)
        _gun->Shoot();
}

void Robot::MatchStopped() {
    _controller->SetEnabled(false);
    Input_ForceStop();
    // Set directly, so `ControlEnabled` isn't raised as it would be by `SetControllable`.
    _isControllable = false;
    _pendingVulnerability.Stop();
    _detectArea->GetObject().SetActive(false);
    CurrentTarget = nullptr;
    _shootingMechanicEffects.Dispose();
    StopWalkAnimation();
}

void Robot::FadeOutInternalUI(float duration) {
    // Stopped first, so that the pending task can't undo the invincibility set next.
    _pendingVulnerability.Stop();
    SetInvincible(true);
    Tweens::Fade(*_internalRobotUiGroup, 0, duration);
    Tweens::Fade(*_batteryUiGroup, 0, duration);
    InternalUIFadedOut.Raise(duration);
}

void Robot::ClearForMatchEndView() {
    ResetParts();
    // Once control is gone `Aim` no longer runs, so the top is turned back to the front here.
    _top->GetTransform().ResetLocal();
    Stop();
    ReleaseFragMarkers();
    if (_attackVisualization)
        _attackVisualization->GetObject().SetActive(false);
    GetObject().SetActive(true);
    SetNumberOfBatteries(0);
    HiddenOnMatchEnded.Raise();
}

// `IsPlayerRobot` must be right by now, as it selects the sizes. Both areas get theirs, though one
// is in use, so that `SetupDetectAreaByType` can switch later without sizing anything.
void Robot::SetupDefaultDetectArea() {
    const ConfigSettings& settings = ConfigSettings::Instance();
    _detectAreaSphere->SetRadius(IsPlayerRobot ? settings._detectRadiusPlayer : settings._detectRadiusAI);
    _detectAreaBox->SetSize(IsPlayerRobot ? settings._detectSizePlayer : settings._detectSizeAI);
    SetupDetectAreaByType(settings._detectAreaType);
}

void Robot::SetupDetectAreaByType(RobotDetectAreaType detectAreaType) {
    switch (detectAreaType) {
    case RobotDetectAreaType::Sphere: return UseDetectArea(*_detectAreaSphere);
    case RobotDetectAreaType::Box: return UseDetectArea(*_detectAreaBox);
    }
    // Reached only by a value outside the enumeration's cases.
    throw std::out_of_range("detectAreaType");
}

// Activates the chosen area and deactivates the other, so that a single one detects for the robot.
void Robot::UseDetectArea(DetectArea& area) {
    for (DetectArea* candidate : {&*_detectAreaSphere, &*_detectAreaBox})
        candidate->GetObject().SetActive(candidate == &area);
    _detectArea = area;
    area.SetOwner(*this);
}

// The ring follows the sphere even when the box does the detecting, so the sphere must have its
// final radius by now.
void Robot::SetupAttackVisualization() {
    _attackVisualization = ConfigReferences::Instance()._attackVisualizationTemplate.Instantiate();
    // A flame thrower has given the sphere a radius of its own, and the ring must not promise more.
    _attackVisualization->SetRadii(_detectAreaSphere->Radius());
    _attackVisualization->SetTransformToFollow(GetTransform());
}

void Robot::InitStatsContainer(const TraitsStatsContainer& container) {
    _traitsStatsContainer = container;
    // The copy brings along the owner named in the source record, which may be another robot or
    // none. Health comes after it, since the new bonuses count towards it.
    _traitsStatsContainer.Robot = this;
    SetupHp();
}

// Worked out on each call, so a bonus changed through `Stats` counts from the next call on.
float Robot::CurrentDamage() const {
    return WithBonus(PartLevelsData.Gun.Config->GetDamageValue(PartLevelsData.Gun.Level), BonusDamagePercent());
}

} // namespace QuorvexGames::Valdrune
