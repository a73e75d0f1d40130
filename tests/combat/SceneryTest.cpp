/*
 * Checks what walls, chests and bushes do to aiming and walking. Scenery is placed around a few
 * robots, the game runs for some frames or until a wall falls, and the targets the robots have
 * chosen are compared. Bushes depend on the team rules in force, which are held in a global
 * manager and shared through it.
 */
#include "combat/detection/DetectArea.h"
#include "combat/scenery/CoverArea.h"
#include "combat/scenery/CoverManager.h"
#include "combat/scenery/Destructible.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "match/GameManager.h"
#include "match/team/ConfigTeamDeathMatch.h"
#include "match/team/TeamMatchConfigManager.h"
#include "support/game/CombatTest.h"

namespace QuorvexGames::Testing {
namespace {

class SceneryTest : public CombatTest {
protected:
    // The manager holds a plain pointer to Rules, which dies with the test, so it must not be left
    // behind for the next one.
    void TearDown() override { TeamMatchConfigManager::Instance().CurrentConfig = nullptr; }

    // The bush decides at GameStart whether it is active, so the team rules have to be in place
    // before this call.
    GameObject& AddBush(Vec3 position) {
        GameObject& bush = Place(position, [](GameObject& root) { CoverArea::Build(root, {30, 5, 20}); });
        CoverManager::Instance().Reaction(Message::GameStart, {});
        return bush;
    }

    ConfigTeamDeathMatch Rules;
};

TEST_F(SceneryTest, AWallInTheLineOfFireBreaksCountsForThePlayerAndOpensTheWay) {
    // A Ref turns false once the object is destroyed, which is what the wait below looks for.
    const Ref<GameObject> wall = Place({0, 0, 20}, [](GameObject& root) { Destructible::BuildWall(root); });
    int counted = 0;
    GameManager::Instance().OnWallDestroyed.Subscribe(&Owner, [&](int walls) { counted = walls; });
    Robot& player = SpawnPlayer({});
    Game.Wait(0.5f);
    EXPECT_FALSE(player.CurrentTarget);
    EXPECT_FALSE(Navigation::Sample({0, 0, 20}, 1));

    // The wall alone was no target. An enemy behind it draws the fire, and the wall takes the
    // rounds until it breaks.
    Robot& enemy = Spawn({0, 0, 40}, {2, 40});
    Game.Until([&] { return !wall; }, 4, "the wall's end");
    EXPECT_EQ(enemy.CurrentHp(), enemy.MaxHp);
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(Navigation::Sample({0, 0, 20}, 1));

    const auto flyingPieces = [] {
        return std::ranges::count_if(Scene::Instance().FindAll<RigidBody>(), std::not_fn(&RigidBody::IsKinematic));
    };
    EXPECT_GT(flyingPieces(), 1);
    Game.Wait(3);
    EXPECT_EQ(flyingPieces(), 0);
    EXPECT_LT(enemy.CurrentHp(), enemy.MaxHp);
}

TEST_F(SceneryTest, OnlyThePlayerAimsAtAChestAndOnlyWithNoEnemyInSight) {
    auto& chest = Place({0, 0, 15}, Destructible::BuildChest).RequireComponent<Destructible>();
    chest.SetupDestructibleLikeChest();
    Robot& player = SpawnPlayer({});
    Robot& ally = Spawn({15, 0, 20}, {1});
    Robot& enemy = Spawn({0, 0, -40});
    // The chest is at 15 and the enemy at 40, so distance alone would choose the chest.
    Game.Step(5);
    EXPECT_EQ(player.CurrentTarget.Get(), &enemy);

    enemy.Release();
    Game.Step(5);
    EXPECT_EQ(player.CurrentTarget.Get(), &chest);
    EXPECT_FALSE(ally.CurrentTarget);
    chest.Release();
    Game.Step(3);
    EXPECT_FALSE(player.CurrentTarget);
}

TEST_F(SceneryTest, ABushHidesARobotUntilItFiresOrIsJoined) {
    EXPECT_FALSE(AddBush({}).IsActiveSelf()) << "without team rules";

    Rules._invisibilityAllowed = Rules._disableInvisibilityOnShot = true;
    TeamMatchConfigManager::Instance().CurrentConfig = &Rules;
    AddBush({0, 0, 30});
    Spawn({}).Release(); // Its next user must be given away by a shot too.
    Robot& lurker = Spawn({-6, 0, 30});
    Robot& seeker = Spawn({}, {1});
    const auto isSeen = [&] {
        Game.Step(6);
        // The health bar depends on the shot and not on being seen: in the last check the seeker
        // sees the lurker without one.
        EXPECT_EQ(lurker._anchorHealthBar->GetObject().IsActiveSelf(), lurker._shotRecently);
        return seeker.CurrentTarget == static_cast<ITarget*>(&lurker);
    };
    EXPECT_FALSE(isSeen());

    // Firing is allowed for half a second only; later shots would keep the lurker visible beyond
    // the reset time.
    lurker._shootingBlockedByAI = false;
    Game.Wait(0.5f);
    lurker._shootingBlockedByAI = true;
    EXPECT_TRUE(isSeen());
    Game.Wait(Rules._resetInvisibilityAfterShot);
    EXPECT_FALSE(isSeen());

    // Now both stand in the same bush, 12 apart.
    seeker.GetTransform().SetPosition({6, 0, 30});
    EXPECT_TRUE(isSeen());
}

} // namespace

} // namespace QuorvexGames::Testing
