/*
 * Puts robots steered by RobotAI into the test arena, arranges enemies, walls and batteries around
 * them, and checks which states they pass through. SpawnBot sets the game mode and the temper
 * before AddMind starts the mind, and Expect then runs the game until a state turns up. The soak
 * test at the end builds on the same helpers: eight bots fight for ten minutes of game time in
 * each of three modes, and none may get stuck, leave the ground or stay out of the fight.
 */
#include "combat/ai/RobotAI.h"
#include "combat/ai/ConfigRobotAISettings.h"
#include "combat/scenery/Destructible.h"
#include "engine/base/Time.h"
#include "engine/navigation/Navigation.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/pickups/Battery.h"
#include "support/game/CombatTest.h"

namespace QuorvexGames::Testing {
namespace {

using enum RobotAI_State;

class RobotAITest : public CombatTest {
protected:
    // The mind gets its settings before the robot becomes controllable, so it does not have to act
    // without them.
    RobotAI& AddMind(Robot& robot, const ConfigRobotAISettings& settings) {
        auto& mind = robot.GetObject().AddComponent<RobotAI>();
        mind.Initialize(settings);
        robot.SetControllable(true);
        return mind;
    }

    // The ratio is set to an extreme, 100 or 0, so that the temper follows the flag. What a test
    // changes in Settings has to be changed before this call if the mind is to start with it.
    RobotAI& SpawnBot(Vec3 position, GameMode mode, bool isAggressive) {
        GameManager::Instance()._gameMode = mode;
        Settings._agressionRatio = isAggressive ? 100 : 0;
        return AddMind(Spawn(position, {1}), Settings);
    }

    // Returns as soon as the state is seen and fails if that takes longer than the given seconds.
    // States passed through on the way are not checked.
    void Expect(const RobotAI& mind, RobotAI_State state, float seconds = 0.2f) {
        Game.Until([&] { return mind.State() == state; }, seconds, fmt::format("the state {}", int(state)));
    }

    // The battery comes from the pool, so it is moved to its place before the manager is told of
    // it.
    void DropBattery(Vec3 position) {
        Battery& battery = GameManager::Instance()._batteriesPacksPool->Take();
        battery.GetTransform().SetPosition(position);
        battery.SetParticleState(false);
        GameManager::Instance().AddNewBattery(battery);
    }

    static Robot& Body(const RobotAI& mind) { return *mind.GetComponent<Robot>(); }

    ConfigRobotAISettings Settings;
};

TEST_F(RobotAITest, AnAggressiveBotWalksRoundAWallToShootAndThenMovesOn) {
    // Equal ends make the duration exact. Three seconds into the attack the bot must still stand
    // and shoot; the switch at four seconds falls into the two that the last line allows.
    Settings._attackSwitchToMoveDurationRange = {4, 4};
    AddBlock({0, 0, 15}, {16, 10, 4});
    AddBlock({0, 0, 36}, {30, 10, 2}); // Right behind the enemy, where it is no cover.
    Robot& enemy = Spawn({0, 0, 30}, {2, 40});
    RobotAI& mind = SpawnBot({}, GameMode::DeathMatch, true);
    Expect(mind, Attack);
    Game.Wait(3);
    EXPECT_LT(enemy.CurrentHp(), enemy.MaxHp);
    EXPECT_FALSE(Body(mind).HasInput());
    Expect(mind, Flee, 2);
}

TEST_F(RobotAITest, ATeamBotChasesOnlyAWeakerEnemyAndFleesWhenNearlyDead) {
    RobotAI& mind = SpawnBot({}, GameMode::TeamDeathMatch, true);
    // Both enemies are attacked while near and then moved out of reach. The bot goes after the one
    // of level 0 and lets the one of level 5 go.
    for (const int level : {5, 0}) {
        Robot& enemy = Spawn(Body(mind).Position() + Vec3(0, 0, 30), {2, level});
        Expect(mind, Attack);
        enemy.GetTransform().SetPosition({0, 0, 130});
        Expect(mind, level == 0 ? Chase : Roam);
    }
    // One point under the threshold is enough to flee. The enemies stand at z 130, so running away
    // means that z falls.
    Body(mind).SetCurrentHp(Settings._hpToFlee - 1);
    Expect(mind, Flee);
    Game.Wait(1.5f);
    EXPECT_LT(Body(mind).Position().z, -15);
}

TEST_F(RobotAITest, AMildBotAdvancesAndTeasesButStartsNoFightInADeathmatch) {
    Robot& enemy = Spawn({0, 0, 100}, {2, 40});
    RobotAI& mind = SpawnBot({}, GameMode::TeamDeathMatch, false);
    Expect(mind, Advance);
    Expect(mind, Tease, 3);

    GameManager::Instance()._gameMode = GameMode::DeathMatch;
    // Starts the mind anew under the mode that was just changed.
    mind.OnRobotReady();
    for (int frame = 0; frame < 300; ++frame) {
        // Moved before every step to stay 30 behind the bot, so the enemy is near in all 300
        // frames, wherever the bot walks.
        enemy.GetTransform().SetPosition(Body(mind).Position() + Vec3(0, 0, -30));
        Game.Step();
        ASSERT_THAT(mind.State(), testing::AnyOf(Roam, Idle));
    }
}

TEST_F(RobotAITest, ABrawlerCollectsBatteriesAndTakesThemHome) {
    // With a limit of 2 the first battery leaves the bot idle, and the second sends it home.
    Settings._batteryRetreatNumbers = 2;
    DropBattery({0, 0, 90});
    RobotAI& mind = SpawnBot({}, GameMode::ResourceBrawl, true);
    Expect(mind, MoveForBattery);
    Expect(mind, Idle, 5);
    EXPECT_EQ(Body(mind).NumberOfBatteries(), 1);
    DropBattery({0, 0, 120});
    Expect(mind, MoveForBatteryAdvanced);
    Expect(mind, BatteryRetreat, 3);
    Expect(mind, BatteryRetreatIdle, 15);
    EXPECT_LT(Body(mind).Position().z, -110);

    Spawn(Body(mind).Position() + Vec3(0, 0, 30));
    Expect(mind, BatteryRetreatFight);
}

TEST_F(RobotAITest, ATutorialBotKeepsToItsOwnStates) {
    RobotAI& mind = SpawnBot({}, GameMode::DeathMatch, true);
    // With the ordinary states ignored before the patrol starts, the bot can answer an enemy only
    // with the tutorial's own attack.
    for (const RobotAI_State state : {Roam, Idle, Attack, Staggered})
        mind.AddIgnoredState(state);
    mind.StartTutorialPatrol();
    Game.Wait(1);
    Robot& enemy = Spawn(Body(mind).Position() + Vec3(0, 0, 20));
    Expect(mind, Tutorial_Attack);
    Expect(mind, Tutorial_Patrol, 9);
    EXPECT_TRUE(enemy.IsDead);
}

struct Soak {
    GameMode Mode;
    const char* Settings;
    std::uint64_t Seed;
    float FrameTime;
};

class SoakTest : public RobotAITest, public testing::WithParamInterface<Soak> {};

TEST_P(SoakTest, EightBotsFightForTenMinutes) {
    constexpr double Minutes = 10;
    constexpr double LongestStandstill = 6; ///< Seconds on one spot while it wants to walk.

    const Soak& soak = GetParam();
    // Seeded before the first draw, so that the walls below and the random points later repeat
    // from run to run.
    Random::Shared() = RandomGenerator(soak.Seed);
    GameManager::Instance()._gameMode = soak.Mode;
    // Eight rows of five spots. Kind 0 puts up a solid block, kind 1 a wall that can be shot down,
    // and anything else leaves the spot open.
    for (int z = -105; z <= 105; z += 30) {
        for (int x = -60; x <= 60; x += 30) {
            if (const int kind = Random::Range(0, 3); kind == 0)
                AddBlock({x, 0, z}, {Random::Range(8, 30), 10, 8});
            else if (kind == 1)
                Place({x, 0, z}, [](GameObject& root) { Destructible::BuildWall(root); });
        }
    }

    struct Record {
        Robot* Bot;
        Vec3 Spot;
        double Since = Time::Now();
        int Deaths = 0;
    };
    // A deque, because the handlers below keep references to the records: emplace_back leaves the
    // earlier elements where they are, while a growing vector would move them.
    std::deque<Record> records;
    for (int i = 0; i < 8; ++i) {
        // In a deathmatch everyone has a team of their own, 1 to 8; otherwise the bots alternate
        // between teams 1 and 2.
        const int team = soak.Mode == GameMode::DeathMatch ? i + 1 : i % 2 + 1;
        const int levels[] = {3, 5, 9, 11, 13, 15, 17, 8};
        // The last bot takes point 7 * 7 = 49, so the yard needs at least 50 destination points.
        Robot& bot = Spawn(Yard()._destinationPoints[i * 7]->Position(), {team, levels[i]});
        AddMind(bot, Resources::Load<ConfigRobotAISettings>(soak.Settings));
        Record& record = records.emplace_back(Record{&bot});
        bot.Destroyed.Subscribe(&Owner, [this, &record] {
            ++record.Deaths;
            Owner.Run(After(Delay(3), [&record] { record.Bot->Respawn(*Random::Pick(Yard()._destinationPoints)); }));
        });
    }

    double nextBattery = 0;
    for (const double end = Time::Now() + Minutes * 60; Time::Now() < end;) {
        Runtime::Instance().Frame(soak.FrameTime);
        if (soak.Mode == GameMode::ResourceBrawl && Time::Now() > nextBattery) {
            nextBattery = Time::Now() + 6;
            DropBattery(Random::Pick(Yard()._destinationPoints)->Position());
        }
        for (Record& record : records) {
            const Vec3 position = record.Bot->Position();
            // The clock starts again when the bot is dead, does not want to walk or is more than 4
            // away from the noted spot. A bot that trembles against a wall without getting that
            // far is therefore caught after 6 seconds.
            if (record.Bot->IsDead || !record.Bot->HasInput() || glm::distance(position, record.Spot) > 4) {
                record.Spot = position;
                record.Since = Time::Now();
            }
            ASSERT_LT(Time::Now() - record.Since, LongestStandstill)
                << record.Bot->_nickname << " is stuck in state " << int(record.Bot->GetComponent<RobotAI>()->State());
            ASSERT_TRUE(Navigation::Sample(position, 1)) << record.Bot->_nickname << " has left the ground";
        }
    }
    // A bot that only hid or wandered about would pass the checks above, so each must also have
    // died and dealt more than one full health of damage.
    for (const Record& record : records) {
        EXPECT_GT(record.Deaths, 0) << record.Bot->_nickname;
        EXPECT_GT(record.Bot->GetAmountOfDamageDealt(), record.Bot->MaxHp) << record.Bot->_nickname;
    }
}

// The seed is also the test's name, and names must be unique within a suite, so no two rows may
// share one.
INSTANTIATE_TEST_SUITE_P(Modes, SoakTest,
                         testing::Values(Soak{GameMode::DeathMatch, "bots/DeathMatch", 1, 1.0f / 60},
                                         Soak{GameMode::TeamDeathMatch, "bots/TeamDeathMatch", 2, 1.0f / 30},
                                         Soak{GameMode::ResourceBrawl, "bots/ResourceBrawl", 3, 1.0f / 20}),
                         [](const auto& info) { return std::to_string(info.param.Seed); });

} // namespace

} // namespace QuorvexGames::Testing
