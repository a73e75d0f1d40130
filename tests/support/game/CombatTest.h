#pragma once

#include "combat/robot/Robot.h"
#include "support/game/GameTest.h"

namespace QuorvexGames::Testing {

struct RobotOrder {
    int Team = 2;
    int Level = 1; ///< Of all three parts.
    bool IsPlayer = false;
    bool HoldsFire = true;
};

/// The running game with a bare walled yard, 200 by 280, and no match: a test puts its own robots there.
class CombatTest : public GameTest {
protected:
    void SetUp() override;

    /// Facing +z, and in control.
    Robot& Spawn(Vec3 position, RobotOrder order = {});
    Robot& SpawnPlayer(Vec3 position, int level = 1) { return Spawn(position, {1, level, true, false}); }
    /// One that fires at whatever it sees.
    Robot& SpawnGunner(Vec3 position, int level = 1) { return Spawn(position, {1, level, false, false}); }
    /// A fixed wall on the ground.
    GameObject& AddBlock(Vec3 position, Vec3 size = {10, 10, 10});
    /// A new object in the yard.
    GameObject& Place(Vec3 position, const Builder& build);

    /// Every hit that `victim` takes from now on.
    const std::vector<float>& RecordHits(Robot& victim);

    static Valdrune::Arena& Yard();

private:
    std::deque<std::vector<float>> _hits;
    int _robots = 0;
};

} // namespace QuorvexGames::Testing
