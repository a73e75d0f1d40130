#pragma once

#include "combat/Forward.h"
#include "core/behaviours/SceneSingleton.h"

namespace QuorvexGames::Valdrune {

/// Hands the player's input to the player's robot.
class Player final : public SceneSingleton<Player> {
public:
    Ref<Robot> _robot; ///< None between battles.

    /// Also gives it its range ring, and the cameras.
    void SetRobot(Robot& robot);
    /// From now on the robot keeps half of its health at least.
    void InitTutorial();

private:
    void OnUpdate() override;
    void ForgetRobot();
};

} // namespace QuorvexGames::Valdrune
