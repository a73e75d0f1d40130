/*
 * Binds one robot at a time to the player, points the cameras at it and passes it the input each
 * frame while it can be controlled. The binding ends when the robot is released or another one
 * takes its place.
 */
#include "combat/player/Player.h"

#include "combat/player/CameraManager.h"
#include "combat/player/InputManager.h"
#include "combat/robot/Robot.h"
#include "data/config/ConfigSettings.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

void Player::SetRobot(Robot& robot) {
    ForgetRobot();
    _robot = robot;
    robot.IsPlayerRobot = true;
    if (ConfigSettings::Instance()._useDetectRangeVisualisation)
        robot.SetupAttackVisualization();
    CameraManager::Instance().SetTarget(&robot.GetTransform());

    robot.Destroyed.Subscribe(this, [&robot] {
        FeelManager::Instance().Play(FeelEvent::PlayerDestroyed, robot.Position(),
                                     ConfigSettings::Instance().GetRandomEnemyDestroyedComment());
    });
    // Its pool may hand the same robot to a bot.
    robot.Released.Subscribe(this, &Player::ForgetRobot);
}

// Unsubscribing keeps the later release of a former robot from dropping the current one. Without a
// robot this just clears the cameras' target.
void Player::ForgetRobot() {
    if (_robot)
        std::exchange(_robot, nullptr)->Released.Unsubscribe(this);
    CameraManager::Instance().SetTarget(nullptr);
}

// Needs a robot from `SetRobot`. With 100 as maximum, a drop to 30 is raised to 50; 50 itself
// passes the strict comparison, so the correction doesn't trigger another.
void Player::InitTutorial() {
    Robot& robot = *_robot;
    robot.CurrentHpChanged.Subscribe(this, [&robot](float health) {
        if (health < robot.MaxHp / 2)
            robot.SetCurrentHp(robot.MaxHp / 2);
    });
}

void Player::OnUpdate() {
    const InputManager& input = InputManager::Instance();
    if (_robot && _robot->IsControllable())
        _robot->Input_Set(input.HasInput, input.Direction);
}

} // namespace QuorvexGames::Valdrune
