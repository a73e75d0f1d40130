/*
 * Plays matches on the arenas that each mode offers, and checks that faulty plans are refused with
 * a message that names the fault. OnEveryArena enters each arena in turn, hands the placed one to
 * the test and goes home before the next. The faults are tried at two stages: Validate looks at
 * the plan's tiles alone, while SetupArena also finds what shows only once the arena stands and
 * robots have to walk in it.
 */
#include "combat/scenery/CoverArea.h"
#include "core/bus/EventManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "match/arenas/Arena.h"
#include "match/arenas/GameModeInfo.h"
#include "match/arenas/LevelManager.h"
#include "match/arenas/building/ArenaBuilder.h"
#include "match/arenas/building/ArenaPlan.h"
#include "match/team/TeamDeathMatchController.h"
#include "support/game/MatchTest.h"

namespace QuorvexGames::Testing {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ArenasTest : public MatchTest {
protected:
    /// Runs `play` in a match on each arena of the mode, from the start of its countdown.
    void OnEveryArena(GameMode mode, const std::function<void(const Arena&)>& play) {
        const GameModeInfo info = LevelManager::Instance().GetData(mode);
        // Fails when the number of arenas changes, so one that drops out of a mode's list is not
        // passed over in silence.
        ASSERT_EQ(info.Arenas.size(), mode == GameMode::DeathMatch ? 8u : 2u);
        for (const auto& offer : info.Arenas) {
            SCOPED_TRACE(offer->Arena().Name);
            Match().SetGameMode(mode, offer->Arena());
            EXPECT_EQ(Match().CurrentRobots().size(), 8u);
            play(*LevelManager::Instance().Arena);
            // The test may have left the stick pushed, which would carry over into the next arena.
            Game.ReleaseJoystick();
            EventManager::Instance().Event(Message::Home);
        }
    }

    static void ExpectTeamMarkers(const Arena& arena) {
        // With fewer than four points the assertion leaves this helper, before the first retreat
        // point is read below. It does not end the calling test.
        for (const Arena::Points* points :
             {&arena._battleDestinationPoints, &arena._fleeDestinationPointsA, &arena._fleeDestinationPointsB,
              &arena._retreatPointsTeamA, &arena._retreatPointsTeamB})
            ASSERT_GE(points->size(), 4u);
        // The product is positive only if both lie on the same side of z = 0, so team A retreats
        // towards its own spawn: -40 and -55 pass, -40 and 55 do not.
        EXPECT_GT(arena._retreatPointsTeamA[0]->Position().z * arena._spawnPointsTeamA[0]->Position().z, 0);
        EXPECT_GE(arena._numberOfWalls, 2);
        EXPECT_FALSE(arena.GetObject().GetComponentsInChildren<CoverArea>().empty());
    }

    void PlayUntilBothTeamsScore() {
        // Throws if the mode's rules do not derive from the team controller, so this is for team
        // modes only.
        const auto& rules = dynamic_cast<const TeamDeathMatchController&>(Rules());
        // Remembers who has scored at some time. In a brawl a team's score falls again when a
        // carrier is wrecked, so both need not be above zero at the same moment.
        std::set<int> scorers;
        const auto haveBothScored = [&] {
            Game.SteerAsPlayer();
            for (const int team : {1, 2})
                if (rules.GetTeamScoreByTeam(team) > 0)
                    scorers.insert(team);
            return scorers.size() == 2;
        };
        Game.Until(haveBothScored, 90, "both teams to score");
    }
};

TEST_F(ArenasTest, EveryBotGetsIntoAFightInEveryRegion) {
    OnEveryArena(GameMode::DeathMatch, [this](const Arena& arena) {
        EXPECT_GE(arena._spawnPoints.size(), 8u);
        EXPECT_GE(arena.GemsSpawnPoints.size(), 3u);
        EXPECT_FALSE(arena.ChestSpawnPoints.empty() || arena._healthSpawns.empty() || arena._walls.empty());

        Object listener;
        // The player counts from the start, since nobody steers it here. The other seven must each
        // deal damage, and further hits by the same robot add nothing to the set.
        std::set<const Robot*> fighters{&Me()};
        for (const Ref<Robot>& robot : Match().CurrentRobots())
            robot->DamageDealt.Subscribe(&listener, [&fighters, robot](float) { fighters.insert(robot.Get()); });
        Game.Until([&] { return fighters.size() == 8; }, 75, "every bot to land a hit");
    });
}

TEST_F(ArenasTest, BothTeamsScoreInEveryTeamArena) {
    for (const GameMode mode : {GameMode::TeamDeathMatch, GameMode::ResourceBrawl})
        OnEveryArena(mode, [this](const Arena& arena) {
            ExpectTeamMarkers(arena);
            PlayUntilBothTeamsScore();
        });
}

TEST_F(ArenasTest, AFaultyMapIsRefusedWithItsPlace) {
    // Rows and columns in the messages count from 1. In the fourth case the middle row is open,
    // but the gap of one tile between the two "#" is too narrow to lead to the "g"; in the fifth,
    // "x" closes the whole column.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"S....", "....", "....."}, "rectangles of one size"},
        {{"S....", "...?.", "....."}, R"("?" in row 2, column 4 is not a prop)"},
        {{"S....", ".....", "....C"}, "needs 2 by 1 tiles"},
        {{"S.#.g", ".....", "..#.."}, R"("g" in row 1, column 5 cannot be reached)"},
        {{"S.x.+", "..x..", "..x.."}, R"("+" in row 1, column 5 cannot be reached)"},
        {{".....", "..g..", "....."}, "there is no spawn"},
    };
    ArenaPlan plan = ArenaPlan::Load("scrapyard");
    plan.Ground = {".....", ".....", "....."};
    for (const auto& [things, fault] : cases) {
        plan.Things = things;
        EXPECT_THAT([&] { plan.Validate(); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
    }
}

TEST_F(ArenasTest, AMarkerOffTheMeshOrAcrossTheWaterIsRefusedWhenPlaced) {
    ArenaPlan plan = ArenaPlan::Load("scrapyard");
    plan.Ground = {"...~~...", "...~~...", "...~~..."};
    // The water fills columns 4 and 5. The first row puts "g" in column 7, on the far bank, and
    // the second in column 5, in the water itself.
    for (const char* row : {".S....g.", ".S..g..."}) {
        plan.Things = {"........", row, "........"};
        // The builder holds the plan by reference, so the plan has to outlive the template.
        const Template<Arena> arena{"Islands", [&](GameObject& root) { ArenaBuilder::Build(root, plan); }};
        EXPECT_THAT([&] { LevelManager::Instance().SetupArena(arena); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("no robot can walk to Gem")));
    }
}

TEST_F(ArenasTest, AnArenaTakesItsLightAndItsWallsAwayWithIt) {
    const Color daylight = Renderer::Instance().SceneLighting.Sun;
    Match().SetGameMode(GameMode::DeathMatch, Template<Arena>::Named("arenas/city"));
    Game.Step(5);
    // A copy of the handles, which can still be asked after the arena is gone whether their walls
    // exist.
    const auto walls = LevelManager::Instance().Arena->_walls;
    EXPECT_NE(Renderer::Instance().SceneLighting.Sun, daylight);

    EventManager::Instance().Event(Message::Home);
    Game.Step(20);
    EXPECT_EQ(Renderer::Instance().SceneLighting.Sun, daylight);
    EXPECT_TRUE(std::ranges::none_of(walls, [](const auto& wall) { return bool(wall); }));
    EXPECT_TRUE(Scene::Instance().FindAll<Arena>(Inactive::Include).empty());
    // The same arena was accepted for a deathmatch above, so it is the mode that makes it throw.
    EXPECT_THROW(Match().SetGameMode(GameMode::ResourceBrawl, Template<Arena>::Named("arenas/city")),
                 std::runtime_error);
}

} // namespace QuorvexGames::Testing
