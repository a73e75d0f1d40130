/*
 * Launches the game past its tutorial and plays matches in a yard built in code, with the markers
 * that the modes look for. Enter only starts a match; EnterQuietMatch also takes the bots' minds
 * away and waits for play to begin, after which a test causes events itself through Kill. The
 * remaining helpers read what came of it: the robots, the labels and the analytics file.
 */
#include "support/game/MatchTest.h"

#include "combat/GameLayers.h"
#include "combat/ai/RobotAI.h"
#include "data/DataManager.h"
#include "engine/canvas/Label.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "match/arenas/Arena.h"
#include "match/pickups/BatterySpawnTower.h"
#include "match/pickups/HealthPack.h"
#include "platform/LocalServices.h"

#include <fstream>

namespace QuorvexGames::Testing {

namespace {

// Unlike a combat yard it has no walls, only a floor whose top is at height 0. Every marker is a
// child of the root and is kept in the arena's lists by reference.
void BuildYard(GameObject& root) {
    auto& arena = root.AddComponent<Arena>();
    root.AddComponent<NavSurface>(GameLayers::MaskOf(GameLayers::Floor), GameLayers::StopsWalking, 4.5f);
    GameObject& floor = root.CreateChild("Floor");
    floor.SetLayer(GameLayers::Floor);
    floor.AddComponent<BoxCollider>(Vec3(220, 4, 300), Vec3(0, -2, 0));
    arena._cameraConfineCollider = root.CreateChild("View").AddComponent<BoxCollider>(Vec3(200, 1, 280));
    // Switched off so that it does not collide with anything, while the arena still holds it for
    // its bounds.
    arena._cameraConfineCollider->SetEnabled(false);
    BatterySpawnTower::Build(root.CreateChild("Tower"));

    const auto point = [&](float x, float z) {
        Transform& marker = root.CreateChild("Point").GetTransform();
        marker.SetLocalPosition({x, 0, z});
        return Ref(&marker);
    };
    for (const float x : {-90, -30, 30, 90}) {
        // `emplace_back` returns the new element, so the same marker goes into the common list and
        // the team's own. The common list alternates between the teams, one of A and then one of B
        // for each x.
        arena._spawnPointsTeamA.push_back(arena._spawnPoints.emplace_back(point(x, -110)));
        arena._spawnPointsTeamB.push_back(arena._spawnPoints.emplace_back(point(x, 110)));
        // Six destinations for each x, 24 in all, drawn in towards the middle: x = 90 gives points
        // at 63, and x = 30 at 21.
        for (const float z : {-75, -45, -15, 15, 45, 75})
            arena._destinationPoints.push_back(point(x * 0.7f, z));
        arena._spawnPointsBatteriesDatas.push_back(std::make_shared<BatterySpawnPointData>(point(x * 0.7f, 0)));
        arena.GemsSpawnPoints.push_back(point(x, 30));
    }
    arena._battleDestinationPoints = arena._destinationPoints;
    // Each team flees and retreats to its own spawn points, so these lists are copied once the
    // loop has filled them.
    arena._fleeDestinationPointsA = arena._retreatPointsTeamA = arena._spawnPointsTeamA;
    arena._fleeDestinationPointsB = arena._retreatPointsTeamB = arena._spawnPointsTeamB;
    arena.ChestSpawnPoints = {point(0, -50)};
    arena._healthSpawns.emplace_back(point(0, 50)->GetObject().AddComponent<HealthPackSpawn>());
}

Robot& Bot(bool isMate, int index) {
    // The index counts down only at robots that pass the tests before it, so it numbers the bots
    // of one side. Bot(false, 1) passes over the first foe, which takes the index from 1 to 0, and
    // answers the second. An index beyond the last bot ends in Fail.
    for (const Ref<Robot>& robot : GameManager::Instance().CurrentRobots())
        if (!robot->IsPlayerRobot && robot->_playersTeammate == isMate && index-- == 0)
            return *robot;
    Fail("There is no such bot");
}

} // namespace

void MatchTest::SetUp() {
    WriteFile("preferences.json", R"({"TutorialCompleted": 1, "PlayerGun": 1})");
    Launch();
}

void MatchTest::Enter(GameMode mode) {
    Match().StartMatch(mode, {"Yard", BuildYard}, "Yard");
}

void MatchTest::EnterQuietMatch(GameMode mode) {
    Enter(mode);
    // Done before the first frame of waiting below, so that no mind is left to act when play
    // begins. The player's robot is covered too if it has such a component.
    for (const Ref<Robot>& robot : Match().CurrentRobots())
        if (auto* mind = robot->GetComponent<RobotAI>())
            mind->DestroyComponent();
    Game.Until([] { return Match().IsGameplay; }, 5, "the start");
    // Leaves the player's robot as the only one in control.
    for (const Ref<Robot>& robot : Match().CurrentRobots())
        robot->SetControllable(robot->IsPlayerRobot);
}

void MatchTest::Kill(Robot& victim, Robot& killer) {
    // Has to come before the hit. The damage is the full health rather than what is left, so it is
    // enough however hurt the victim is.
    victim.DisableInvincibility();
    victim.TakeDamage(victim.MaxHp, killer, false, false);
}

Robot& MatchTest::Foe(int index) {
    return Bot(false, index);
}

Robot& MatchTest::Mate(int index) {
    return Bot(true, index);
}

std::string MatchTest::TextOf(const std::string& name) const {
    // Makes a missing name fail here, so that an empty answer means that no label of that name had
    // text.
    Game.Require(name);
    for (const Label* label : Scene::Instance().FindAll<Label>())
        if (label->GetObject().Path().ends_with("/" + name) && !label->Text().empty())
            return label->PlainText();
    return {};
}

std::vector<std::string> MatchTest::Events(std::string_view name) {
    std::vector<std::string> events;
    std::ifstream file(Platform::LocalServices::Instance().ProductAnalytics.Events.Path());
    // The file is read from its start on each call, so the answer holds all events so far, in the
    // order they were written.
    for (std::string line; std::getline(file, line);)
        if (line.find(fmt::format(R"("event":"{}")", name)) != std::string::npos)
            events.push_back(line);
    return events;
}

} // namespace QuorvexGames::Testing
