/*
 * Steers a robot through fighting, teasing, chasing, fleeing and roaming, with one step function
 * for each state. A step first looks for a fight or a battery worth switching to, and moves the
 * robot itself when it finds neither. TryToAttack and the battery searches change the state before
 * they return true, so a caller must do nothing more after that. MainTarget() and _target can
 * differ: StepAttack turns to _target once MainTarget() is null.
 */
#include "combat/ai/RobotAI.h"

#include "combat/GameLayers.h"
#include "combat/ai/ConfigRobotAISettings.h"
#include "combat/detection/DetectArea.h"
#include "combat/robot/Robot.h"
#include "core/util/PriorityExtension.h"
#include "core/util/RandomExtensions.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "match/GameManager.h"

namespace QuorvexGames::Valdrune {

using enum RobotAI_State;
using RandomExtensions::GetValueFromRange;

/// Near enemies are best, and among them those that threaten its own side of the arena.
Robot* RobotAI::FindAdvanceTarget() const {
    if (IsAggressive && _remainingKills > 0)
        return nullptr;
    std::vector<Robot*> enemies;
    for (const Ref<Robot>& robot : GameManager::Instance().CurrentRobots())
        if (robot->Team != _robot->Team && robot->GetObject().IsActiveSelf())
            enemies.push_back(robot.Get());

    // Scores are negative, so the smallest distances win, with the robot's own distance counting
    // double. An enemy at squared distance 100 from the robot and 400 from the nearest flee point
    // scores -600, and loses to one at 150 and 200, which scores -500.
    return PriorityExtension::GetPriorityElement(enemies, [this](const Robot* enemy) {
        float toHome = std::numeric_limits<float>::max();
        for (const Ref<Transform>& point : _fleeDestinationPoints)
            toHome = std::min(toHome, SqrDistance(point->Position(), enemy->Position()));
        return -2 * SqrDistance(_robot->Position(), enemy->Position()) - toHome;
    });
}

// An aggressive robot goes straight to Attack, while any other can only tease, and needs a free
// point for that. False means that the state is unchanged and the caller may try something else.
bool RobotAI::TryToAttack(ITarget* target) {
    if (!target || _avoidFightingCurrentDuration > 0)
        return false;
    if (IsAggressive) {
        ChangeState(Attack);
        return true;
    }
    Transform* point = !IsDeathMatch() && IsInTeaseRange(*target) ? FindTeasePoint(*target) : nullptr;
    if (!point)
        return false;
    ChangeState(Tease);
    // The target and point belong to Tease, so they are stored only if the change of state has
    // taken hold.
    if (_state == Tease) {
        SetTarget(target);
        _teasePoint = point;
    }
    return true;
}

void RobotAI::PrepareToFight() {
    Stand();
    const float hesitation = GetValueFromRange(ShootingBlockDurationRange);
    _robot->_shootingBlockedByAI = true;
    // An earlier delay must be stopped, or it would lift the new block too soon.
    _shootingBlock.Stop();
    _shootingBlock = ExecuteWithDelay([this] { _robot->_shootingBlockedByAI = false; }, hesitation);
    // The hesitation is added to the clock so that it does not eat into the attack: 0.5 s of
    // waiting and 3 s of fighting give 3.5 s.
    StartClock(hesitation + GetValueFromRange(_config->_attackSwitchToMoveDurationRange));
    SetTarget(MainTarget());
}

bool RobotAI::CheckCanHitTarget() const {
    constexpr float Clearance = 5;

    ITarget* target = MainTarget();
    if (!target)
        return false;
    const Vec3 from = _robot->_damageTransform->Position();
    const Vec3 line = target->Damageable()._damageTransform->Position() - from;
    const Ray ray{from, Normalized(line)};
    const float distance = glm::length(line);
    const QueryFilter scenery{Layers::Bit(GameLayers::Default)};
    // The full sphere is wider than a robot, so a slimmer one serves at both ends: a wall beside or behind either robot
    // is no cover.
    const float swept = distance - 3 * Clearance;
    // A thin sphere of radius 2.5 sweeps the whole line, and the full one of radius 5 only its
    // middle, leaving out 7.5 at each end. At distance 40 the wide sweep runs from 7.5 to 32.5; at
    // 15 or less nothing is left for it and the thin one decides alone.
    return !Physics::SphereCast(ray, Clearance / 2, distance, scenery) &&
           (swept <= 0 || !Physics::SphereCast({ray.At(1.5f * Clearance), ray.Direction}, Clearance, swept, scenery));
}

bool RobotAI::IsInTeaseRange(ITarget& target) const {
    return SqrDistance(_robot->Position(), target.Damageable().Position()) <= _config->TeaseMaxDistanceSqr();
}

// Measures from the point to the target, not from the robot, and includes both bounds.
// IsInTeaseRange checks the robot itself, and only against the outer bound.
bool RobotAI::IsInTeaseRing(const Transform& point, ITarget& target) const {
    const float sqrDistance = SqrDistance(point.Position(), target.Damageable().Position());
    return sqrDistance >= _config->TeaseMinDistanceSqr() && sqrDistance <= _config->TeaseMaxDistanceSqr();
}

Transform* RobotAI::FindTeasePoint(ITarget& target) const {
    PROFILE_SCOPE("RobotAI.FindTeasePoint");
    std::vector<Transform*> points;
    // The current point and one already reached are left out, so that a new point makes the robot
    // move.
    for (const Ref<Transform>& point : _battleDestinationPoints)
        if (point != _teasePoint && !HasReached(*point) && IsInTeaseRing(*point, target))
            points.push_back(point.Get());
    return RandomExtensions::GetRandom(points);
}

/// Leaves a fight, and stays out of the next for a while.
void RobotAI::BreakOff() {
    BecomeReady(GetValueFromRange(_config->_avoidFightingDurationRange));
}

void RobotAI::StepAdvance() {
    if (!_target)
        return BecomeReady();
    // The order is attack, battery, walk. A robot that is not aggressive may tease _target even
    // when that is not its main target.
    if (!TryToAttack(IsAggressive ? MainTarget() : _target.Get()) && !TryToMoveForBatteryAdvanced())
        WalkTo(_target->Damageable().Position(), true);
}

void RobotAI::StepIdle() {
    if (!TryToAttack(MainTarget()) && !TryMoveForBattery() && IsTimeUp())
        BecomeReady();
}

void RobotAI::StepRoam() {
    if (TryToAttack(MainTarget()) || TryMoveForBattery())
        return;
    if (IsTimeUp())
        ChangeState(Idle);
    else
        Wander(_battleDestinationPoints, false);
}

void RobotAI::StepFlee() {
    if (TryToMoveForBatteryAdvanced())
        return;
    Wander(_fleeDestinationPoints, true);
    // Safety takes both full health and few enough detected targets. Time running out ends the
    // flight even without it.
    const bool isSafe = _robot->CurrentHp() == _robot->MaxHp &&
                        int(_robot->_detectArea->DetectedTargets().size()) <= _config->_maxEnemiesToStopFleeing;
    if (!IsTimeUp() && !isSafe)
        return;
    if (Random::Value() > 0.5f)
        BecomeReady();
    else
        ChangeState(Idle);
}

void RobotAI::StepAttack() {
    if (TryToMoveForBatteryAdvanced())
        return;
    if (IsTimeUp())
        return IsDeathMatch() ? ChangeState(Flee) : BreakOff();

    if (ITarget* target = MainTarget()) {
        if (CheckCanHitTarget())
            Stand();
        else
            WalkTo(target->Damageable().Position(), true);
        // Repeated on each step so that _target still names the opponent after MainTarget() turns
        // null, which the chase below relies on.
        SetTarget(target);
    } else if (ITarget* lost = _target.Get();
               !IsDeathMatch() && lost && lost->Damageable().CurrentHp() <= _robot->CurrentHp()) {
        // Only an opponent with no more health than the robot is worth chasing: at 50 health it
        // follows one with 30 and lets one with 60 go.
        ChangeState(Chase);
        SetTarget(lost);
    } else {
        BecomeReady();
    }
}

void RobotAI::StepChase() {
    if (TryToMoveForBatteryAdvanced())
        return;
    // CheckCanHitTarget tests the main target, so its answer counts here only while that is also
    // the one being chased.
    if (IsTimeUp() || !_target || _robot->CurrentHp() < _hpToStopChase)
        BreakOff();
    else if (_target == MainTarget() && CheckCanHitTarget())
        Stand();
    else
        WalkTo(_target->Damageable().Position(), true);
}

void RobotAI::StepTease() {
    if (TryToMoveForBatteryAdvanced())
        return;
    if (IsTimeUp() || !_target || !IsInTeaseRange(*_target))
        return BecomeReady();

    // The ring moves with the target, so a point can fall out of it before the robot arrives.
    if (!IsInTeaseRing(*_teasePoint, *_target) || HasReached(*_teasePoint)) {
        _robot->Input_ForceStop();
        _teasePoint = FindTeasePoint(*_target);
        if (!_teasePoint)
            return BreakOff();
        return; // It stands for a frame, and so gets a shot off.
    }
    WalkTo(_teasePoint->Position(), false);
}

} // namespace QuorvexGames::Valdrune
