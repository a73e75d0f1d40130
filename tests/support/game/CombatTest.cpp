/*
 * Builds a walled yard in code, sets it up as the arena of a launched game, and puts robots and
 * props into it on request. Spawn makes each robot through the game's own factory, then overrides
 * its team, place, heading and fire. Hits are recorded by subscribing to the victim, so RecordHits
 * has to be called before the damage that a test wants to see.
 */
#include "support/game/CombatTest.h"

#include "combat/GameLayers.h"
#include "combat/parts/ConfigMergeSettings.h"
#include "combat/robot/RobotFactory.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "hangar/skins/ConfigSkin.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"

namespace QuorvexGames::Testing {
namespace {

void BuildYard(GameObject& root) {
    auto& arena = root.AddComponent<Arena>();
    root.AddComponent<NavSurface>(GameLayers::MaskOf(GameLayers::Floor), GameLayers::StopsWalking, 4.5f);
    // The walls are 10 thick and stand outside the open ground: a side centred at 105 has its
    // inner face at 100, and an end centred at 145 has it at 140, which leaves 200 by 280.
    for (const float side : {-1.0f, 1.0f}) {
        root.CreateChild("Side").AddComponent<BoxCollider>(Vec3(10, 10, 300), Vec3(105 * side, 5, 0));
        root.CreateChild("End").AddComponent<BoxCollider>(Vec3(220, 10, 10), Vec3(0, 5, 145 * side));
    }
    GameObject& floor = root.CreateChild("Floor");
    floor.SetLayer(GameLayers::Floor);
    // Centred 2 below zero and 4 high, so the top of the floor is at height 0, where the points
    // and robots are placed.
    floor.AddComponent<BoxCollider>(Vec3(220, 4, 300), Vec3(0, -2, 0));

    // Nine rows of six points, 30 apart: z from -120 to 120, x from -75 to 75.
    for (int z = -120; z <= 120; z += 30) {
        for (int x = -75; x <= 75; x += 30) {
            Transform& point = root.CreateChild("Point").GetTransform();
            point.SetLocalPosition({x, 0, z});
            arena._destinationPoints.emplace_back(point);
            // Only the two outermost rows are for fleeing, six points each: z = -120 goes to team
            // A and z = 120 to team B. They are also ordinary destinations.
            if (std::abs(z) == 120)
                (z < 0 ? arena._fleeDestinationPointsA : arena._fleeDestinationPointsB).emplace_back(point);
        }
    }
    // Copied after the loop, when the lists are complete.
    arena._battleDestinationPoints = arena._destinationPoints;
    arena._retreatPointsTeamA = arena._fleeDestinationPointsA;
    arena._retreatPointsTeamB = arena._fleeDestinationPointsB;
}

} // namespace

void CombatTest::SetUp() {
    Launch();
    ConfigManager::Master()._configSettings.Edit()._useRobotSpawnDropAnimation = false; // They fight at once.
    LevelManager::Instance().SetupArena({"Yard", BuildYard});
}

Arena& CombatTest::Yard() {
    return *LevelManager::Instance().Arena;
}

Robot& CombatTest::Spawn(Vec3 position, RobotOrder order) {
    GameManager& game = GameManager::Instance();
    const RobotPartLevelsData levels =
        ConfigMergeSettings::Instance().GetRobotConfig(order.Level, order.Level, order.Level);
    // Counted up before use, so the first robot is "Robot 1" with the number 1, and no two robots
    // of a test share a number.
    ++_robots;
    Robot& robot = game._robotFactory->Create(order.IsPlayer, fmt::format("Robot {}", _robots), levels,
                                              *ConfigSkinManager::Instance()._defaultSkin, order.Team == 1, _robots,
                                              &Yard(), true);
    // Registers the robot only if the game does not list it yet, so that it is never in the list
    // twice.
    if (std::ranges::count(game.CurrentRobots(), Ref(&robot)) == 0)
        game.RegisterRobot(robot);
    robot.SetTeam(order.Team);
    robot.Agent().Warp(position);
    robot.GetTransform().SetRotation({});
    robot._shootingBlockedByAI = order.HoldsFire;
    robot.SetControllable(true);
    return robot;
}

GameObject& CombatTest::Place(Vec3 position, const Builder& build) {
    // Made a child of the yard, but placed by its world position once it exists.
    GameObject& object = Instantiate("Prop", build, &Yard().GetTransform());
    object.GetTransform().SetPosition(position);
    return object;
}

GameObject& CombatTest::AddBlock(Vec3 position, Vec3 size) {
    // Raised by half its height, so that `position` is the middle of its underside: a block 10
    // high at height 0 reaches from 0 to 10.
    return Place(position, [size](GameObject& root) { root.AddComponent<BoxCollider>(size, Axis::Up * (size.y / 2)); });
}

const std::vector<float>& CombatTest::RecordHits(Robot& victim) {
    // The list has to be in a deque: adding another one at the end leaves references to the
    // earlier ones valid, and both the subscription and the caller keep such a reference.
    std::vector<float>& hits = _hits.emplace_back();
    victim.DamageReceived.Subscribe(&Owner, [&hits](float amount) { hits.push_back(amount); });
    return hits;
}

} // namespace QuorvexGames::Testing
