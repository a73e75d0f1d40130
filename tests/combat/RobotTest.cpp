/*
 * Follows a robot through its life on the combat fixture: level tables, damage and its credit,
 * death, respawn, reuse from the pool, healing, walking and the choice of a target. Damage is
 * often dealt directly through Hit, which makes its amount and moment exact, while other tests let
 * the guns fire. Results are read from the robot, from its events or from RecordHits, which has to
 * be called before the hits that it is to see.
 */
#include "combat/detection/DetectArea.h"
#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/ConfigRobotPartStats.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartTop.h"
#include "combat/player/InputManager.h"
#include "combat/player/Player.h"
#include "combat/robot/AutoHealController.h"
#include "combat/robot/RobotGun.h"
#include "combat/widgets/InvincibilityView.h"
#include "data/config/ConfigSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/game/CombatTest.h"

namespace QuorvexGames::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RobotTest = CombatTest;

// Needs no gun, aim or range, so the victim may stand far from the attacker.
void Hit(Robot& victim, float damage, Robot& attacker) {
    victim.TakeDamage(damage, attacker, false, true);
}

TEST_F(RobotTest, LevelsGoRoundTheTablesAndDamageGrowsWithEachLoop) {
    const auto& parts = ConfigMergeSettings::Instance();
    // Above 0 the index is (level - 1) % 20 + 1 and the loop (level - 1) / 20: level 41 gives 40 %
    // 20 + 1 = 1 and 40 / 20 = 2. Level 0 has an entry of its own, which no loop comes back to,
    // and loop -1.
    const std::array<int, 3> levelIndexLoop[] = {{0, 0, -1}, {1, 1, 0},   {20, 20, 0},
                                                 {21, 1, 1}, {40, 20, 1}, {41, 1, 2}};
    for (const auto& [level, index, loop] : levelIndexLoop) {
        EXPECT_EQ(parts.GetPartConfig(RobotPartType::Top, level)._level, index) << level;
        EXPECT_EQ(parts.GetPartLoop(RobotPartType::Guns, level), loop) << level;
    }

    ConfigGun gun;
    gun._damage = 2.5f;
    // The factors multiply: 2.5 * 1.4 = 3.5 is rounded to 4, and 2.5 * 1.4 * 10 = 35 is where it
    // ends, however far the argument lies beyond the table. The bare 2.5 becomes 2, as halves go
    // to the even number.
    gun._gunStatsByLoopData = {{0, 1.4f}, {1, 10}};
    EXPECT_EQ(gun.GetDamageValue(0), 2);
    EXPECT_EQ(gun.GetDamageValue(1), 4);
    EXPECT_EQ(gun.GetDamageValue(70), 35);
    // A gun of level 0 takes neither the factors nor the rounding.
    gun._level = 0;
    EXPECT_EQ(gun.GetDamageValue(70), 2.5f);

    ConfigRobotPartStats stats;
    stats._baseHpValue = 100;
    // A row holds from its level up to the next row. Level 6 gives 100 + 4 * 10 + 2 * 20 = 180.
    // Level 107,374,179 gives 100 + 40 + 107,374,175 * 20 = 2,147,483,640, the last sum that fits
    // an int; one level more would pass INT_MAX.
    stats._topStatsData = {{1, 10}, {5, 20}};
    // A saved level far beyond the table, as a damaged file may hold, is summed at once and saturates.
    const int levels[] = {INT_MIN, 0, 3, 6, 1000, 107'374'179, INT_MAX};
    std::vector<int> health;
    for (const int level : levels)
        health.push_back(stats.GetTopHpValueByLevel(level));
    EXPECT_THAT(health, ElementsAre(100, 100, 130, 180, 20'060, 2'147'483'640, INT_MAX));
}

TEST_F(RobotTest, HitsAreRoundedAndTheLastOneCreditsOnlyWhatWasLeft) {
    Robot& attacker = Spawn({}, {1});
    Robot& victim = Spawn({0, 0, 100});
    const auto& hits = RecordHits(victim);
    float dealt = 0;
    int deaths = 0;
    attacker.DamageDealt.Subscribe(&Owner, [&](float amount) { dealt = amount; });
    victim.Destroyed.Subscribe(&Owner, [&] { ++deaths; });

    victim.SetCurrentHp(17);
    // 0.2 is raised to 1, 2.5 becomes 2 and 3.5 becomes 4, which takes the health from 17 to 10.
    // The next 25 brings it to -15 but credits only the 10 that were left. The last hit meets a
    // dead robot and is neither recorded nor counted as a second death.
    for (const float damage : {0.2f, 2.5f, 3.5f, 25.0f, 25.0f})
        Hit(victim, damage, attacker);
    EXPECT_THAT(hits, ElementsAre(1, 2, 4, 25));
    EXPECT_EQ(dealt, 10);
    EXPECT_EQ(victim.CurrentHp(), -15);
    EXPECT_EQ(deaths, 1);
}

TEST_F(RobotTest, AssistantsAreTheKillersRecentTeammatesLatestFirst) {
    Robot& victim = Spawn({0, 0, 100});
    Robot &stale = Spawn({-60, 0, 0}, {1}), &first = Spawn({-30, 0, 0}, {1}), &second = Spawn({}, {1});
    Robot &killer = Spawn({30, 0, 0}, {1}), &stranger = Spawn({60, 0, -90}, {3});
    Assistants named;
    victim.Destroyed.Subscribe(&Owner, [&](IDamageSource* by, const Assistants& assistants) {
        EXPECT_EQ(by, &killer);
        named = assistants;
    });

    Hit(victim, 1, stale);
    Game.Wait(ConfigSettings::Instance()._assistDuration + 1);
    // The second robot hits twice but is named once, placed by its later hit. The killer is no
    // assistant of its own, the stranger is of another team, and the stale hit has run out during
    // the wait.
    for (Robot* attacker : {&second, &first, &killer, &second, &stranger})
        Hit(victim, 1, *attacker);
    Hit(victim, 9999, killer);
    EXPECT_THAT(named, ElementsAre(&second, &first));
}

TEST_F(RobotTest, ThePlayerDodgesReturnsDamageAndSurvivesTheTutorial) {
    Robot& player = SpawnPlayer({});
    Robot& bot = Spawn({0, 0, 100});
    const auto& returned = RecordHits(bot);

    // Player and bot have the same basic health, so the bot's MaxHp serves as the measure for the
    // bonus of 50 percent.
    player.InitStatsContainer({.BonusHpPercents = 50, .DamageDodgeChance = 100, .DamageReturnPercents = 10});
    Hit(player, 5, bot);
    EXPECT_EQ(player.CurrentHp(), bot.MaxHp * 1.5f);
    player.Stats().DamageDodgeChance = 0;
    Hit(player, 5, bot);
    // Ten percent of 5 is 0.5, which arrives as the smallest hit, 1. The dodged hit before it
    // returned nothing.
    EXPECT_THAT(returned, ElementsAre(1));

    Player::Instance().InitTutorial();
    Hit(player, player.MaxHp * 2, bot);
    EXPECT_FALSE(player.IsDead);
    EXPECT_EQ(player.CurrentHp(), player.MaxHp / 2);
}

TEST_F(RobotTest, ADeadRobotFliesApartAndRespawnsWholeAndInvincible) {
    Robot& gunner = SpawnGunner({});
    Robot& victim = Spawn({0, 0, 30});
    Game.Wait(1);
    const Transform& piece = victim._top->GetObject().GetComponentInChildren<MeshRenderer>()->GetTransform();
    const Vec3 place = piece.Position();

    Hit(victim, 9999, gunner);
    EXPECT_EQ(gunner._detectArea->MainTarget(), nullptr);
    Game.Wait(0.5f);
    EXPECT_TRUE(piece.GetObject().IsActiveInHierarchy());
    EXPECT_GT(glm::distance(piece.Position(), place), 2);

    // The very place where the victim first stood, so the piece that flew off must come back to
    // where it was.
    Transform& point = GameObject::Create("Respawn").GetTransform();
    point.SetPosition({0, 0, 30});
    victim.Respawn(point);
    const auto& hits = RecordHits(victim);
    Hit(victim, 5, gunner);
    // Stops just short of the end of the protection; the second that follows takes the test past
    // it, and the gunner can hit again.
    Game.Wait(ConfigSettings::Instance()._invicibilityAfterSpawnDuration - 0.1f);
    EXPECT_LT(glm::distance(piece.Position(), place), 1);
    EXPECT_EQ(piece.Scale(), Vec3(1));
    EXPECT_THAT(hits, IsEmpty());
    EXPECT_FALSE(gunner.CurrentTarget);
    EXPECT_TRUE(Scene::Instance().FindFirst<InvincibilityView>());

    Game.Wait(1);
    EXPECT_FALSE(hits.empty());
    EXPECT_FALSE(Scene::Instance().FindFirst<InvincibilityView>());
}

TEST_F(RobotTest, APooledRobotBringsNothingAlongFromItsLastMatch) {
    Robot& player = SpawnPlayer({0, 0, 20});
    Robot& burner = Spawn({}, {2, 9, false, false});
    int heard = 0;
    player.DamageReceived.Subscribe(&Owner, [&] { ++heard; });
    player.GetObject().AddComponent<AutoHealController>().Init(player, 25);
    Game.Wait(1.2f);
    player.InitStatsContainer({.BonusDamagePercents = 50});
    player.SetShieldStatus(true);
    ASSERT_GT(player.GetAmountOfDamageDealt(), 0);
    // Emptied here, so that whatever is heard from now on has reached the old subscriber through
    // the robot's second life.
    ASSERT_GT(std::exchange(heard, 0), 0);

    player.Release();
    Robot& bot = Spawn({0, 0, 100}, {1});
    // Without the same object from the pool, the checks below would prove nothing.
    ASSERT_EQ(&bot, &player);
    Game.Wait(3);
    EXPECT_EQ(bot.CurrentHp(), bot.MaxHp);
    EXPECT_EQ(bot.GetAmountOfDamageDealt(), 0);
    EXPECT_EQ(bot.BonusDamagePercent(), 0);
    EXPECT_EQ(bot._detectArea->Radius(), ConfigSettings::Instance()._detectRadiusAI);
    EXPECT_FALSE(Player::Instance()._robot);

    bot.Destroyed.Subscribe(&Owner,
                            [](IDamageSource*, const Assistants& assistants) { EXPECT_THAT(assistants, IsEmpty()); });
    // The attacker is of the burner's team. Had the burner's old hits survived the release, it
    // would now be named as an assistant.
    Hit(bot, 9999, Spawn({50, 0, 0}, {burner.Team}));
    EXPECT_TRUE(bot.IsDead);
    EXPECT_EQ(heard, 0);
}

TEST_F(RobotTest, SelfHealingWaitsForPeace) {
    Robot& robot = Spawn({});
    Robot& enemy = Spawn({0, 0, 100}, {1});
    robot.GetObject().AddComponent<AutoHealController>().Init(robot, 25);
    const float delay = ConfigSettings::Instance()._selfHealDelayAfterDamage;
    // The two pauses together are longer than the delay, but each hit starts the wait again, so
    // nothing has healed yet.
    for (int hit = 0; hit < 2; ++hit) {
        Hit(robot, robot.MaxHp / 4, enemy);
        Game.Wait(delay - 0.1f);
    }
    EXPECT_EQ(robot.CurrentHp(), robot.MaxHp / 2);
    // 0.1 seconds complete the delay, and the one that is left heals 25 percent: from a half to
    // three quarters.
    Game.Wait(1.1f);
    EXPECT_NEAR(robot.CurrentHp() / robot.MaxHp, 0.75f, 0.02f);
}

TEST_F(RobotTest, ThePlayerWalksByTheDeflectionAndFiresOnlyStanding) {
    Robot& player = SpawnPlayer({0, 0, 0});
    const auto& hits = RecordHits(Spawn({5, 0, -30})); // The bearing to it crosses 180 on the way.
    EXPECT_EQ(player._detectArea->Radius(), ConfigSettings::Instance()._detectRadiusPlayer);

    InputManager& input = InputManager::Instance();
    // The manager is switched off and its fields are filled in by hand in place of a touch.
    input.active = false;
    input.HasInput = true;
    input.Direction = 90;
    // Half a deflection, which must give half the speed.
    input.InputVector = {0.5f, 0};
    Game.Step();
    const float start = player.Position().x;
    Game.Wait(1);
    EXPECT_NEAR(player.Position().x - start, player._bottom->Config()._movementSpeed / 2, 0.3f);
    EXPECT_NEAR(player.Position().y, 0, 0.05f);
    EXPECT_THAT(hits, IsEmpty());

    input.HasInput = false;
    Game.Wait(0.5f);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(RobotTest, StoppingABotCallsOffTheWalkThatItWasAboutToStart) {
    Robot& bot = Spawn({});
    bot.Input_ForceStop();
    bot.Input_SetDestination(true, {0, 0, 50}, true);
    Game.Step();
    // The order is the point: the destination is given and one frame has passed when the stop
    // arrives, and it has to cancel that walk as well.
    bot.Input_Set(false, 0);
    Game.Wait(1);
    EXPECT_LT(glm::length(bot.Position()), 0.01f);
}

TEST_F(RobotTest, BotsAimAtTheNearestAndThePlayerPrefersTheWounded) {
    // Player and ally stand as mirror images, so both have the near robot at about 20.6 and the
    // wounded one at about 30.4. Only their rules of choice can make them differ.
    Robot& player = SpawnPlayer({-5, 0, 0});
    Robot& ally = Spawn({5, 0, 0}, {1});
    Robot &near = Spawn({0, 0, 20}), &wounded = Spawn({0, 0, -30});
    wounded.SetCurrentHp(wounded.MaxHp / 3);
    Game.Step(5);
    EXPECT_EQ(ally.CurrentTarget.Get(), &near);
    EXPECT_EQ(player.CurrentTarget.Get(), &wounded);
}

} // namespace

} // namespace QuorvexGames::Testing
