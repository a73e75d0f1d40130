/*
 * Runs a bot as a state machine that steers its robot through the robot's input methods.
 * `Initialize` comes first: it sets the robot and settings that everything else reads, and
 * subscribes to the robot's events. From then on events and the late update choose states,
 * `ChangeState` switches and calls `Enter` once, and `Step` runs the present state each frame.
 * Respawning, regained control, a target's death and the end of a wait lead to `BecomeReady`,
 * which chooses between advancing and roaming. A separate routine makes the bot wait when another
 * walker comes too near.
 */
#include "combat/ai/RobotAI.h"

#include "combat/ai/ConfigRobotAISettings.h"
#include "combat/detection/DetectArea.h"
#include "combat/robot/Robot.h"
#include "core/util/RandomExtensions.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"

namespace QuorvexGames::Valdrune {

using enum RobotAI_State;
using RandomExtensions::GetValueFromRange;

void RobotAI::Initialize(const ConfigRobotAISettings& config) {
    _config = &config;
    Robot& robot = GetObject().RequireComponent<Robot>();
    _robot = robot;
    robot.Reset();

    // Subscribed after the reset, so that nothing the reset raises reaches this bot.
    robot.Released.Subscribe(this, &RobotAI::OnReleased);
    robot.Respawned.Subscribe(this, &RobotAI::OnRespawned);
    robot.Destroyed.Subscribe(this, &RobotAI::OnKilled);
    robot.NumberOfBatteriesChanged.Subscribe(this, &RobotAI::OnBatteriesChanged);
    // Only gaining control needs an answer; without it `OnLateUpdate` returns early.
    robot.ControlEnabled.Subscribe(this, [this](bool isEnabled) {
        if (isEnabled)
            OnRespawned();
    });

    // With the default ratio of 50, a draw of 0.3 gives 30 and an aggressive bot, and a draw of
    // 0.5 gives 50 and a calm one.
    IsAggressive = Random::Value() * 100 < float(config._agressionRatio);
    ShootingBlockDurationRange = ConfigSettings::Instance()._AiShootingBlockDurationRange;
    if (const Arena* arena = LevelManager::Instance().Arena.Get())
        TakePoints(*arena);
}

// In a death match one list serves for both fighting and fleeing, and no retreat points are taken.
// Otherwise team 1 has side A, and any other team side B.
void RobotAI::TakePoints(const Arena& arena) {
    if (IsDeathMatch()) {
        _battleDestinationPoints = _fleeDestinationPoints = arena._destinationPoints;
        return;
    }
    const bool isTeamA = _robot->Team == 1;
    _battleDestinationPoints = arena._battleDestinationPoints;
    _fleeDestinationPoints = isTeamA ? arena._fleeDestinationPointsA : arena._fleeDestinationPointsB;
    _retreatPoints = isTeamA ? arena._retreatPointsTeamA : arena._retreatPointsTeamB;
}

void RobotAI::OnRespawned() {
    if (IsAggressive)
        _remainingKills = _config->GetKillsToPacify();
    OnRobotReady();
    // The routine never ends by itself, and this method runs both on respawning and on regaining
    // control, so the test prevents a second copy.
    if (!_collisionCheck.IsRunning())
        _collisionCheck = StartRoutine(CheckCollisionAsync());
}

void RobotAI::OnKilled() {
    ChangeState(Death);
    SetTarget(nullptr); // Also where that state is ignored.
}

void RobotAI::OnReleased() {
    _robot->Released.Unsubscribe(this); // The robot drops its other subscribers itself.
    SetTarget(nullptr);
    // Set directly, since `ChangeState` would run `Enter` and could refuse an ignored state.
    _state = None;
    SetEnabled(false);
    DestroyComponent();
}

void RobotAI::OnLateUpdate() {
    if (!_robot || _robot->IsDead || !_robot->IsControllable() || Time::Delta() <= 0)
        return;
    PROFILE_SCOPE("RobotAI.Update");
    // Runs down in whatever state the bot is, and may go below zero.
    _avoidFightingCurrentDuration -= Time::Delta();
    // Tested before the step, so that a bot that takes fright already flees in this frame.
    if (ShouldFlee())
        ChangeState(Flee);
    Step();
}

void RobotAI::ChangeState(RobotAI_State state) {
    if (state == _state || std::ranges::count(_ignoredStates, state) > 0)
        return;
    // The old target goes before the new state is entered, so a caller that wants a target must
    // set it after the change, as `BecomeReady` does.
    SetTarget(nullptr);
    _teasePoint = nullptr;
    _state = state;
    Enter();
}

void RobotAI::Enter() {
    switch (_state) {
    // Advancing means to fight, so what is left of the truce is dropped.
    case Advance: _avoidFightingCurrentDuration = 0; break;
    case Idle:
        _robot->Input_ForceStop();
        StartClock(GetValueFromRange(_config->_idleDurationRange));
        break;
    case Roam:
        StartClock(GetValueFromRange(_config->_moveDurationRange));
        _destination = Random::Pick(_battleDestinationPoints);
        break;
    case Flee:
        StartClock(GetValueFromRange(_config->_fleeDurationRange));
        _destination = Random::Pick(_fleeDestinationPoints);
        break;
    case Attack:
    case BatteryRetreatFight: PrepareToFight(); break;
    case Chase:
        StartClock(GetValueFromRange(_config->_chaseDurationRange));
        // A mark in hit points, not an amount of damage: a chase begun at 400 with the default 100
        // sets it at 300.
        _hpToStopChase = _robot->CurrentHp() - _config->_chaseStopAfterRecievingDamageValue;
        break;
    case Staggered:
        _robot->Input_ForceStop();
        StartClock(GetValueFromRange(_config->_staggeredDurationRange));
        break;
    case Tease: StartClock(GetValueFromRange(_config->_teaseDurationRange)); break;
    case MoveForBattery:
    case MoveForBatteryAdvanced: break; // The test that led here has found the battery.
    case BatteryRetreat: _destination = Random::Pick(_retreatPoints); break;
    case BatteryRetreatIdle:
        _robot->Input_ForceStop();
        StartClock(GetValueFromRange(_config->_battleRetreatIdleDurationRange));
        break;
    // Without control the late update no longer steps this state. Giving control back goes through
    // `OnRespawned`, which looks for something new to do.
    case Tutorial_Idle: _robot->SetControllable(false); break;
    case Tutorial_Patrol: _destination = Random::Pick(_battleDestinationPoints); break;
    case Tutorial_Attack: Stand(); break;
    default: break;
    }
}

void RobotAI::Step() {
    switch (_state) {
    case Advance: return StepAdvance();
    case Idle: return StepIdle();
    case Roam: return StepRoam();
    case Flee: return StepFlee();
    case Attack: return StepAttack();
    case Chase: return StepChase();
    case Tease: return StepTease();
    case Staggered:
        if (IsTimeUp())
            BecomeReady();
        break;
    case MoveForBattery:
        // A fight comes before the battery here, while the advanced state below walks on without
        // this test.
        if (!TryToAttack(MainTarget()))
            StepMoveForBattery(_config->BatterySenseDistanceSqr());
        break;
    case MoveForBatteryAdvanced: return StepMoveForBattery(_config->BatteryAdvanceSenseDistanceSqr());
    case BatteryRetreat: return StepBatteryRetreat();
    case BatteryRetreatIdle: return StepBatteryRetreatIdle();
    case BatteryRetreatFight: return StepBatteryRetreatFight();
    case Tutorial_Patrol:
        Wander(_battleDestinationPoints, false);
        if (MainTarget())
            ChangeState(Tutorial_Attack);
        break;
    case Tutorial_Attack:
        if (!MainTarget())
            ChangeState(Tutorial_Patrol);
        break;
    default: break;
    }
}

void RobotAI::OnRobotReady() {
    if (!IsRetreating())
        BecomeReady();
}

void RobotAI::BecomeReady(std::optional<float> avoidFightingFor) {
    if (Robot* enemy = IsDeathMatch() ? nullptr : FindAdvanceTarget()) {
        ChangeState(Advance);
        // The change is refused if Advance is ignored, and then the enemy is not taken. If the bot
        // was advancing already, only its enemy is replaced.
        if (_state == Advance)
            SetTarget(enemy);
        return;
    }
    // Without an argument the running truce goes on; a given one replaces it.
    _avoidFightingCurrentDuration = avoidFightingFor.value_or(_avoidFightingCurrentDuration);
    ChangeState(Roam);
}

bool RobotAI::ShouldFlee() const {
    constexpr RobotAI_State Steadfast[] = {Flee,           Staggered,           MoveForBattery, MoveForBatteryAdvanced,
                                           BatteryRetreat, BatteryRetreatFight, Tutorial_Idle,  Tutorial_Patrol,
                                           Tutorial_Attack};
    if (IsDeathMatch() || std::ranges::count(Steadfast, _state) > 0)
        return false;
    // Either reason is enough. By default that is fewer than 40 hit points, so exactly 40 does not
    // count, or three detected targets.
    return _robot->CurrentHp() < _config->_hpToFlee ||
           int(_robot->_detectArea->DetectedTargets().size()) >= _config->_minEnemiesToStartFleeing;
}

Task<> RobotAI::CheckCollisionAsync() {
    constexpr float Interval = 0.3f; // Seconds.

    for (;; co_await Delay(Interval)) {
        // A bot that stands or already waits is not checked, so the wait is not begun again while
        // it lasts.
        co_await WaitUntil([this] { return _robot->HasInput() && IsMoving(); });
        const auto& robots = GameManager::Instance().CurrentRobots();
        if (const auto other = std::ranges::find_if(robots, [this](const auto& robot) { return IsTooClose(*robot); });
            other != robots.end())
            OnCollided(**other);
    }
}

bool RobotAI::IsTooClose(const Robot& other) const {
    const NavAgent& own = _robot->Agent();
    // Of two bots with different priorities only the one with the larger number gives way: at 50
    // it waits for one at 30, which ignores it in turn. The player's robot skips that comparison,
    // so bots give way to it at any priority.
    if (_robot == &other || other.IsDead || !other.HasInput() ||
        (!other.IsPlayerRobot && other.Agent().AvoidancePriority > own.AvoidancePriority))
        return false;
    // Radii of 2 and 2 with the default threshold of 1.5 give a limit of 6, compared as 36 to
    // spare a square root.
    const float limit = (other.Agent().Radius + own.Radius) * _config->_staggeredThreshold;
    return SqrDistance(other.Position(), _robot->Position()) < limit * limit;
}

bool RobotAI::IsDeathMatch() {
    return GameManager::Instance()._gameMode == GameMode::DeathMatch;
}

void RobotAI::SetTarget(ITarget* target) {
    // Taking the same target again must not subscribe a second time.
    if (_target == target)
        return;
    if (_target)
        _target->Damageable().Destroyed.Unsubscribe(this);
    _target = target;
    if (target)
        target->Damageable().Destroyed.Subscribe(
            this, [this](const IDamageSource* killer, const Assistants&) { OnTargetDestroyed(killer); });
}

void RobotAI::OnTargetDestroyed(const IDamageSource* killer) {
    // Read before `OnRobotReady` below, which can change the state. A kill counts only if this
    // robot made it, in one of these fighting states.
    const bool wasFighting = _state == Attack || _state == Chase || _state == BatteryRetreatFight;
    if (wasFighting && IsAggressive && killer == _robot.Get())
        --_remainingKills;
    if (!_robot->IsDead)
        OnRobotReady();
}

ITarget* RobotAI::MainTarget() const {
    return _robot->_detectArea->MainTarget();
}

bool RobotAI::IsTimeUp() {
    // Each call takes off a frame's time, so a state should ask once a frame. From 0.5 seconds
    // with frames of 0.2, the third call is the first to return true.
    return (_timeLeft -= Time::Delta()) <= 0;
}

void RobotAI::WalkTo(Vec3 point, bool immediate) {
    _robot->Input_SetDestination(true, point, immediate);
}

void RobotAI::Stand() {
    _robot->Input_Set(false, 0);
}

bool RobotAI::HasReached(const Transform& point) const {
    // About 3.2 units.
    constexpr float DestinationThreshold = 10; // A squared distance.
    return SqrDistance(point.Position(), _robot->Position()) < DestinationThreshold;
}

void RobotAI::Wander(const Points& points, bool immediate) {
    WalkTo(_destination->Position(), immediate);
    // Checked after the walking order, so a new destination is first steered for in the next
    // frame. The pick may give the same point again, and then the next frame picks once more.
    if (HasReached(*_destination))
        _destination = Random::Pick(points);
}

} // namespace QuorvexGames::Valdrune
