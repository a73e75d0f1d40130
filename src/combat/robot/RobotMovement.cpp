/*
 * Turns input into motion in two ways. A directly controlled robot stores a bearing that Move
 * applies through the character controller, while a path-following one hands destinations to its
 * navigation agent. When standing, the robot swaps its agent for an obstacle, and Animate derives
 * the walk from the same state.
 */
#include "combat/robot/Robot.h"

#include "combat/damage/Chance.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartBottom.h"
#include "combat/player/InputManager.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"

namespace QuorvexGames::Valdrune {

void Robot::Input_Set(bool hasInput, float bearing) {
    if (IsDead)
        return;
    _hasInput = hasInput;
    _rotationZ = bearing;
    if (hasInput)
        WakeAgent();
    else
        Stop();
}

void Robot::Input_SetDestination(bool hasInput, Vec3 destination, bool immediate) {
    if (IsDead)
        return;
    // Stored even while a start is pending, because the routine reads it after its wait and so
    // heads for the latest destination.
    _destination = destination;
    _hasInput = hasInput;
    if (!hasInput || _botMovementType != BotMovementType::PathAgent)
        return;

    if (_agent->IsEnabled()) {
        WakeAgent();
        // A bot under way keeps its present path unless told otherwise, so frequent calls don't
        // replan it each time.
        if (immediate || _agent->RemainingDistance() <= 0) {
            CancelDestination();
            _agent->SetDestination(destination);
        }
    } else if (!_pendingDestination.IsRunning()) {
        _pendingDestination = StartRoutine(SetDestinationAsync());
    }
}

/// The short wait keeps a bot that wavers between standing and walking from twitching.
Task<> Robot::SetDestinationAsync() {
    _obstacle->SetEnabled(false);
    for (int frame = 0; frame < 3; ++frame)
        co_await EndOfFrame();
    WakeAgent();
    _agent->SetDestination(_destination);
}

void Robot::Input_ForceStop() {
    _hasInput = false;
    Stop();
}

// The agent goes off before the obstacle comes on, and WakeAgent reverses this, so the robot never
// blocks its own path.
void Robot::Stop() {
    CancelDestination();
    _agent->IsStopped = true;
    _agent->SetEnabled(false);
    _obstacle->SetEnabled(true);
}

void Robot::WakeAgent() {
    _obstacle->SetEnabled(false);
    _agent->SetEnabled(true);
    _agent->IsStopped = false;
}

void Robot::Move() {
    PROFILE_SCOPE("Robot.Move");
    // Set for path-following bots too, since Animate reads it.
    _currentSpeed = _moveSpeed;
    if (_botMovementType != BotMovementType::DirectController)
        return;

    // Scaled by how far the stick is pushed: half a push gives half the speed.
    if (IsPlayerRobot)
        _currentSpeed = WithBonus(_moveSpeed, BonusMoveSpeed()) * glm::length(InputManager::Instance().InputVector);
    if (_hasInput) {
        // Limits the turn per frame: a rotation speed of 360 over 0.02 seconds allows 7.2. The
        // movement below takes the new bearing at once, so the body may still be turning while it
        // already travels that way. Despite its name, _rotationZ is applied about the Y axis.
        const float turn = _bottom->Config()._rotationSpeed * Time::Delta();
        GetTransform().SetRotation(RotateTowards(GetTransform().Rotation(), FromEuler({0, _rotationZ, 0}), turn));
    }
    _controller->SimpleMove(_hasInput ? YawDirection(_rotationZ) * _currentSpeed : Vec3());
}

void Robot::Animate() {
    PROFILE_SCOPE("Robot.Animate");
    // For a path-following bot, input alone isn't enough: during the wait before it starts, its
    // agent is off and the legs stay still.
    const bool isMoving =
        _hasInput && (_botMovementType != BotMovementType::PathAgent || (_agent->IsEnabled() && !_agent->IsStopped));
    _bottom->SetMoving(isMoving);
    _bottom->EnableAdditionalAnimators(isMoving);
    // Matches the steps to the ground covered: a speed of 30 with a synced speed of 20 plays at
    // 1.5.
    _bottom->SetMovementSpeed(_currentSpeed / _bottom->Config()._movementSpeedSyncedToAnimation);
}

void Robot::StopWalkAnimation() {
    _bottom->SetMoving(false);
    _bottom->EnableAdditionalAnimators(false);
}

} // namespace QuorvexGames::Valdrune
