/*
 * Fires every kind of gun at robots in the test arena and checks the time to kill, the rhythm of
 * shots, spread, walls, homing, burning and blasts. A gun is chosen by the gunner's level, and a
 * target that has to last gets a high level of its own. Tests that go through several guns release
 * their robots after each round, and some also clear the pools, since a round still in flight
 * would count for the next gun.
 */
#include "combat/PoolsService.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartGun.h"
#include "combat/robot/RobotGun.h"
#include "combat/weapons/BallisticProjectile.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/ShootingMechanic.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "support/game/CombatTest.h"

namespace QuorvexGames::Testing {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using WeaponsTest = CombatTest;

// The first level of each kind of gun.
constexpr int Cannon = 1, Scatter = 5, Flame = 9, Grenade = 13, Volley = 15, Laser = 17;

// Each level fights once for itself and once for the level below, against the same amounts of
// health.
TEST_F(WeaponsTest, EqualRobotsNeedFourToEightSecondsAndAHigherLevelIsNeverWeaker) {
    // Rounds come in steps, so strength is measured against several amounts of health: that of the neighbouring levels.
    const auto secondsToDeal = [&](int level, std::vector<float> amounts) {
        Robot& gunner = SpawnGunner({}, level);
        Robot& dummy = Spawn({0, 0, 26}, {2, 110});
        std::vector<float> seconds;
        const double start = Time::Now();
        // One fight serves all the amounts, with the time taken from its start, so they have to be
        // in rising order.
        for (const float amount : amounts) {
            Game.Until([&] { return float(gunner.GetAmountOfDamageDealt()) >= amount; }, 30, "the damage");
            seconds.push_back(float(Time::Now() - start));
        }
        GameManager::Instance().PoolsService->ClearPools();
        gunner.Release();
        dummy.Release();
        return seconds;
    };
    const auto healthOf = [&](int level) {
        Robot& robot = Spawn({}, {2, level});
        robot.Release();
        return robot.MaxHp;
    };

    // Levels 1 to 20 and 81 to 100: each a whole pass through the table of twenty parts, one in
    // the first loop and one in the fifth.
    for (const int first : {1, 81}) {
        for (int level = first; level < first + 20; ++level) {
            const float health = healthOf(level);
            // For a health of 100 these are 80, 90, 100, 110 and 120. The middle one is held to
            // the four to eight seconds, and the sums are compared between levels, which evens out
            // the steps.
            const std::vector amounts{health * 0.8f, health * 0.9f, health, health * 1.1f, health * 1.2f};
            const auto own = secondsToDeal(level, amounts), lower = secondsToDeal(level - 1, amounts);
            EXPECT_THAT(own[2], testing::AllOf(testing::Ge(4), testing::Le(8))) << "level " << level;
            EXPECT_LE(std::reduce(own.begin(), own.end()), std::reduce(lower.begin(), lower.end()))
                << "level " << level;
            EXPECT_GT(health, healthOf(level - 1));
        }
    }
}

TEST_F(WeaponsTest, AGunFiresItsBarrelsInTurnAndReloadsOnlyBetweenCooldowns) {
    Robot& gunner = SpawnGunner({}, 4);
    Spawn({0, 0, 30}, {2, 60});
    const ConfigGun& config = gunner.Gun().Config();
    std::vector<double> times;
    std::vector<int> sides;
    gunner.OnShot.Subscribe(&Owner, [&] { times.push_back(Time::Now()); });
    // Two shots more than a magazine holds, because the reload shows only in the last gap: with 6
    // rounds, between the seventh and the eighth shot.
    while (int(times.size()) < config._ammoPerMagazine + 2) {
        const std::size_t before = times.size();
        Game.Until([&] { return times.size() > before; }, 2, "a shot");
        const float x = Scene::Instance().FindAll<Projectile>().back()->GetTransform().Position().x;
        // -1 is the left barrel, 0 the middle one and 1 the right one; the comparison supplies the
        // last two.
        sides.push_back(x < -1 ? -1 : x > 1);
    }
    EXPECT_THAT(std::vector(sides.begin(), sides.begin() + 4), ElementsAre(0, -1, 1, 0));
    EXPECT_NEAR(times[1] - times[0], config._delayBetweenShots, 0.03);
    // The reload is added to the usual delay and does not overlap with it.
    EXPECT_NEAR(times.back() - times.end()[-2], config._delayBetweenShots + 1 / config._reloadSpeed, 0.05);
}

TEST_F(WeaponsTest, AFanIsEvenAndItsPelletsShareOneCriticalRoll) {
    Robot& gunner = SpawnGunner({}, Scatter);
    gunner.InitStatsContainer({.CriticalChance = 100, .CriticalDamage = 200});
    const auto& hits = RecordHits(Spawn({0, 0, 30}, {2, 40}));
    Game.Until([] { return Scene::Instance().FindFirst<Projectile>(); }, 1, "a fan");

    const ConfigGun& config = gunner.Gun().Config();
    const auto pellets = Scene::Instance().FindAll<Projectile>();
    ASSERT_EQ(int(pellets.size()), config._amountOfProjectiles);
    // The outermost pellets lie on the edges of the spread, so n pellets have n - 1 gaps: five
    // over 20 degrees would be 5 apart.
    for (int i = 1; i < config._amountOfProjectiles; ++i)
        EXPECT_NEAR(DeltaAngle(pellets[i - 1]->GetTransform().Euler().y, pellets[i]->GetTransform().Euler().y),
                    config._spreadAngle / float(config._amountOfProjectiles - 1), 0.01f);
    Game.Wait(0.4f);
    // A critical damage of 200 percent doubles the hit. The number must match as well, so no
    // pellet is lost and no second fan lands in this time.
    EXPECT_THAT(hits, testing::AllOf(testing::SizeIs(pellets.size()), Each(2 * gunner.CurrentDamage())));
}

TEST_F(WeaponsTest, AOneShotKillsWhateverTheHealth) {
    for (const int level : {Cannon, Flame, Laser}) {
        Robot& gunner = SpawnGunner({}, level);
        gunner.InitStatsContainer({.OneShotChance = 100});
        Robot& victim = Spawn({0, 0, 20});
        victim.InitStatsContainer({.BonusHpPercents = 0.1f}); // A fraction that rounds down.
        const auto& hits = RecordHits(victim);
        Game.Wait(1);
        EXPECT_TRUE(victim.IsDead) << level;
        // One hit and no more, even for the flame, which would otherwise need several.
        EXPECT_EQ(hits.size(), 1u) << level;
        gunner.Release();
        victim.Release();
    }
}

TEST_F(WeaponsTest, AWallStopsEverythingButGrenadesAndATeammateIsNeverHurt) {
    for (const int level : {Cannon, Scatter, Flame, Laser, Grenade}) {
        GameObject& wall = AddBlock({0, 0, 15}, {30, 9, 1});
        Robot& gunner = SpawnGunner({}, level);
        Robot& victim = Spawn({0, 0, 32});
        Robot& teammate = Spawn({8, 0, 32}, {1});
        Game.Wait(2);
        // The comparison of two truths covers both cases: the grenade must hurt the victim behind
        // the wall, and the other guns must not.
        EXPECT_EQ(victim.CurrentHp() < victim.MaxHp, level == Grenade) << level;

        wall.Destroy();
        // The wall is gone and the teammate now stands in the line of fire, nearer than the
        // victim.
        teammate.GetTransform().SetPosition({0, 0, 18});
        Game.Wait(2);
        EXPECT_EQ(teammate.CurrentHp(), teammate.MaxHp) << level;
        for (Robot* robot : {&gunner, &victim, &teammate})
            robot->Release();
        GameManager::Instance().PoolsService->ClearPools();
    }
}

TEST_F(WeaponsTest, AMuzzleInsideAWallFiresAlongItButNotThroughIt) {
    // Its right face is at x = -8.8 + 5 = -3.8, so it reaches a muzzle on the robot's left but
    // leaves the way ahead open.
    AddBlock({-8.8f, 0, 0}, {10, 12, 20});
    Robot& gunner = SpawnGunner({}, Cannon + 1);
    const auto& hits = RecordHits(Spawn({0, 0, 30}, {2, 40}));
    Game.Wait(1);
    EXPECT_EQ(hits.size(), 3u);
    gunner.Release();

    // This one stands across the line of fire, from z = 2 to z = 12, and the victim is behind it.
    AddBlock({60, 0, 7}, {30, 12, 10});
    SpawnGunner({60, 0, 0}, Flame);
    const auto& burns = RecordHits(Spawn({60, 0, 22}));
    Game.Wait(2);
    EXPECT_THAT(burns, IsEmpty());
}

TEST_F(WeaponsTest, OnlyThePlayersShellsHome) {
    for (const bool isPlayer : {false, true}) {
        Robot& gunner = Spawn({}, {1, Cannon, isPlayer, false});
        Robot& victim = Spawn({0, 0, 40});
        Game.Until([] { return Scene::Instance().FindFirst<Projectile>(); }, 1, "a shell");
        // No second shell may follow, since it would be aimed at the new place and hit without
        // homing.
        gunner._shootingBlockedByAI = true;
        victim.GetTransform().SetPosition({10, 0, 40});
        Game.Wait(1);
        EXPECT_EQ(victim.CurrentHp() < victim.MaxHp, isPlayer);
        EXPECT_FALSE(Scene::Instance().FindFirst<Projectile>());
        gunner.Release();
        victim.Release();
    }
}

TEST_F(WeaponsTest, AFlameBurnsOnAfterItIsOutAndGoesOutWithItsOwner) {
    Robot& burner = SpawnGunner({}, Flame);
    Robot& victim = Spawn({0, 0, 20}, {2, 40});
    Robot& behind = Spawn({0, 0, -22});
    Game.Wait(1);
    ASSERT_TRUE(burner.Gun().ShootingMechanic().IsActive());
    // The afterburn takes three tenths of the damage, rounded: a damage of 10 would give 3.
    const float burn = std::nearbyint(burner.CurrentDamage() * 0.3f);

    burner.TakeDamage(9999, victim, false, false);
    EXPECT_FALSE(burner.Gun().ShootingMechanic().IsActive());
    // Recorded only from the moment the flame is out, so these are hits of the afterburn alone.
    const auto& hits = RecordHits(victim);
    Game.Wait(5);
    EXPECT_THAT(hits, testing::AllOf(testing::SizeIs(testing::AnyOf(3, 4)), Each(burn)));
    EXPECT_EQ(behind.CurrentHp(), behind.MaxHp);
}

TEST_F(WeaponsTest, TheLaunchSpeedReachesTheTargetAndIsAlwaysFinite) {
    BallisticProjectileData data{.TargetPosition = {0, 0, 20}, .Gravity = {0, -9.81f, 0}, .Angle = 45};
    // At 45 degrees on level ground the speed is the root of gravity times distance: 9.81 * 20 =
    // 196.2, and its root is about 14.
    EXPECT_NEAR(data.LaunchSpeed({}), 14.0f, 0.01f);
    // The multiplier works under the root, so 4 doubles the speed.
    data.SpeedMultiplier = 4;
    EXPECT_NEAR(data.LaunchSpeed({}), 28.0f, 0.02f);
    // The two cases in which the formula divides by zero or has nothing to cover: no distance at
    // all, and a target exactly on the 45 degree line. Infinity and NaN both fail the comparison.
    for (const Vec3 target : {Vec3(0), Vec3(0, 20, 20)}) {
        data.TargetPosition = target;
        EXPECT_LT(data.LaunchSpeed({}), 300);
    }
}

TEST_F(WeaponsTest, ABlastIsWeakerAtItsEdge) {
    Robot& gunner = SpawnGunner({}, Grenade);
    const auto& direct = RecordHits(Spawn({0, 0, 35}, {2, 40}));
    const auto& grazed = RecordHits(Spawn({11, 0, 35}, {2, 40}));
    const auto& spared = RecordHits(Spawn({-18, 0, 35}, {2, 40}));
    // Stops at the first blast, so the three records show the same grenade: full damage at the
    // centre, half at 11 to the side and none at 18.
    Game.Until([&] { return !direct.empty(); }, 2, "a blast");
    EXPECT_THAT(direct, ElementsAre(gunner.CurrentDamage()));
    EXPECT_THAT(grazed, ElementsAre(std::nearbyint(gunner.CurrentDamage() / 2)));
    EXPECT_THAT(spared, IsEmpty());
}

TEST_F(WeaponsTest, AVolleyOutlivesItsTargetAndAGrenadeThatMeetsNothingExpires) {
    Robot& gunner = SpawnGunner({}, Volley);
    Robot& victim = Spawn({0, 0, 35});
    Game.Until([] { return Scene::Instance().FindFirst<BallisticProjectile>(); }, 1, "a grenade");
    victim.Release();
    // With neither victim nor floor there is nothing left for the grenades to hit.
    Yard().GetObject().FindChild("Floor")->Destroy();
    Game.Wait(0.45f);

    const auto grenades = Scene::Instance().FindAll<BallisticProjectile>();
    // Only the first had to be out when the victim vanished; the volley is still completed and
    // flies forward.
    EXPECT_EQ(grenades.size(), 3u);
    for (const BallisticProjectile* grenade : grenades)
        EXPECT_GT(grenade->GetTransform().Position().z, gunner.Position().z + 5);
    Game.Wait(5);
    // Having met nothing, they can have gone only by running out of time.
    EXPECT_FALSE(Scene::Instance().FindFirst<BallisticProjectile>());
}

} // namespace

} // namespace QuorvexGames::Testing
