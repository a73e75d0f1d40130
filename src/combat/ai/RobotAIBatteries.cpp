/*
 * Runs the battery side of the robot's state machine: finding the nearest live battery, walking to
 * it, and retreating once enough are counted. Both searches leave their result in
 * _targetMoveBattery, which StepMoveForBattery then follows. The retreat steps hand over only to
 * one another, so something outside them has to end a retreat.
 */
#include "combat/ai/RobotAI.h"

#include "combat/ai/ConfigRobotAISettings.h"
#include "combat/robot/Robot.h"
#include "match/GameManager.h"
#include "match/pickups/Battery.h"

namespace QuorvexGames::Valdrune {

using enum RobotAI_State;

bool RobotAI::IsRetreating() const {
    return _state == BatteryRetreat || _state == BatteryRetreatFight;
}

// The limit shrinks with each match, so the last battery written is the nearest: from squared
// distances 64, 81 and 25 under a limit of 100 it takes 64, skips 81 and ends on 25. When nothing
// matches, _targetMoveBattery keeps its old value, so the result must be checked.
bool RobotAI::GetDestinationToClosestBattery(float sqrLimit) {
    const GameManager& game = GameManager::Instance();
    if (game._gameMode != GameMode::ResourceBrawl)
        return false;
    bool isFound = false;
    for (const Ref<Battery>& battery : game.LiveBatteries()) {
        const float sqrDistance = SqrDistance(battery->GetTransform().Position(), _robot->Position());
        if (sqrDistance <= sqrLimit) {
            sqrLimit = sqrDistance;
            _targetMoveBattery = battery;
            isFound = true;
        }
    }
    return isFound;
}

bool RobotAI::TryMoveForBattery() {
    if (!GetDestinationToClosestBattery(_config->BatterySenseDistanceSqr()))
        return false;
    if (!TryToMoveForBatteryAdvanced()) {
        _robot->Input_ForceStop();
        ChangeState(MoveForBattery);
    }
    return true;
}

bool RobotAI::TryToMoveForBatteryAdvanced() {
    if (!GetDestinationToClosestBattery(_config->BatteryAdvanceSenseDistanceSqr()))
        return false;
    _robot->Input_ForceStop();
    ChangeState(MoveForBatteryAdvanced);
    return true;
}

void RobotAI::OnBatteriesChanged(int count) {
    // Zero is ruled out separately, so a threshold of 0 cannot send a robot without batteries into
    // retreat.
    if (count != 0 && !IsRetreating() && count >= _config->_batteryRetreatNumbers)
        ChangeState(BatteryRetreat);
}

void RobotAI::StepMoveForBattery(float sqrLimit) {
    // A live battery is kept even if a nearer one appears, and the search runs only when it is
    // gone. Either branch of the test leaves a battery to walk to.
    if ((_targetMoveBattery && _targetMoveBattery->IsAlive()) || GetDestinationToClosestBattery(sqrLimit))
        WalkTo(_targetMoveBattery->GetTransform().Position(), false);
    else
        ChangeState(Idle);
}

void RobotAI::StepBatteryRetreat() {
    if (CheckCanHitTarget())
        ChangeState(BatteryRetreatFight);
    else if (HasReached(*_destination))
        ChangeState(BatteryRetreatIdle);
    else
        WalkTo(_destination->Position(), false);
}

void RobotAI::StepBatteryRetreatIdle() {
    if (CheckCanHitTarget())
        ChangeState(BatteryRetreatFight);
    else if (IsTimeUp())
        ChangeState(BatteryRetreat);
}

void RobotAI::StepBatteryRetreatFight() {
    if (IsTimeUp() || !CheckCanHitTarget())
        return ChangeState(BatteryRetreat);
    Stand();
    SetTarget(MainTarget());
}

} // namespace QuorvexGames::Valdrune
