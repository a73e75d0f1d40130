/*
 * Plays boosters in real matches and measures what their effects do to other robots, to their
 * owner and to the scene. A test unlocks a booster, enters a match in which the others stay far
 * away, and places dummies that record each hit and get their health back. Effects start by a tap
 * on the slot, which spends a booster, or directly through the service, which needs no slot. Waits
 * are built from the configured durations, so the checks fall just before or just after a
 * boundary.
 */
#include "boosters/BoostersService.h"
#include "boosters/effects/DroneBooster.h"
#include "boosters/effects/DroneProjectile.h"
#include "boosters/effects/EMField.h"
#include "boosters/effects/PyromancerBooster.h"
#include "boosters/effects/ShieldBooster.h"
#include "combat/damage/Chance.h"
#include "combat/scenery/Destructible.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "engine/storage/EnumNames.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"
#include "support/game/BoostersTest.h"

#include <gmock/gmock.h>

namespace QuorvexGames::Testing {
namespace {

using testing::Each;
using testing::FloatNear;

template <class T>
std::size_t CountShown() {
    return Scene::Instance().FindAll<T>().size();
}

// Counts what is present in the scene now, over the four component types that the effects here put
// there.
std::size_t EffectsShown() {
    return CountShown<ShieldComponent>() + CountShown<EMFieldItem>() + CountShown<Drone>() + CountShown<CircularItem>();
}

class BoosterEffectsTest : public BoostersTest {
protected:
    /// The player stands in the middle and holds fire, and all the others are far away.
    void EnterWith(BoosterType type, std::uint32_t amount, GameMode mode = GameMode::DeathMatch) {
        Manager().UnlockBooster(type, amount);
        EnterQuietMatch(mode);
        Game.Wait(3.5f); // The countdown's last word, and the spawn protection.
        Put(Me(), {0, 0, -20});
        // Keeps the player's own gun silent, so that recorded hits come from boosters alone.
        Me()._shootingBlockedByAI = true;
    }

    static void Put(Robot& robot, Vec3 position) { robot.Agent().Warp(position); }

    /// Stands beside the player with 10000 health, which it always gets back; answers the hits that it takes.
    std::vector<float>& Dummy(Robot& robot, Vec3 offset) {
        // A deque keeps references to its elements valid while it grows at the end; the caller and
        // the subscription below both hold one.
        std::vector<float>& hits = _hits.emplace_back();
        Put(robot, Me().Position() + offset);
        robot.MaxHp = 10000;
        robot.SetCurrentHp(robot.MaxHp);
        robot.DamageReceived.Subscribe(&Owner, [&hits, &robot](float damage) {
            hits.push_back(damage);
            // Refilled after each hit, so a dummy never dies and a share of its health is the same
            // amount each time.
            robot.SetCurrentHp(robot.MaxHp);
        });
        return hits;
    }

    void TapSlot() { Game.Tap("BoosterButtons/Slot1"); }
    void Leave() { Play("tap Leave\nwait 0.5\ntap LeaveMatch\nwait 0.5"); }

    /// Where a foe is within its reach, and what share of its health each hit takes.
    static std::pair<float, float> ReachAndPercent(BoosterType type) {
        // A pointer, because a failed cast must give null and fall through to the next kind
        // instead of throwing.
        const ConfigBooster* config = &ConfigOf(type);
        if (const auto* ring = dynamic_cast<const PyromancerConfig*>(config))
            return {ring->_parameters._rotationRadius, ring->_parameters._damagePercent};
        if (const auto* field = dynamic_cast<const EMFieldConfig*>(config))
            return {field->_radius - 2, field->_damagePercent};
        return {35, ConfigOf<AuxiliaryDroneConfig>(type)._droneDamagePercent};
    }

private:
    std::deque<std::vector<float>> _hits;
};

TEST_F(BoosterEffectsTest, EachWeaponHurtsFoesByItsShareAndSparesMates) {
    for (const BoosterType type : {AuxiliaryDrone, BonusAuxiliaryDrone, Pyromancer, FrostTouch, ChainsawBot, EMField}) {
        SCOPED_TRACE(EnumName(type));
        EnterWith(type, 1, GameMode::TeamDeathMatch);
        const auto [reach, percent] = ReachAndPercent(type);
        auto& foeHits = Dummy(Foe(0), {reach, 0, 0});
        const auto& mateHits = Dummy(Mate(0), {-reach, 0, 0});

        TapSlot(); // The last one owned: the slot empties, and the effect still runs its course.
        // Only one was owned, and spending it clears the slot at once.
        EXPECT_EQ(Equipped()[0], None);
        Game.Wait(4);
        EXPECT_GE(foeHits.size(), 4u);
        EXPECT_LE(foeHits.size(), 10u);
        // A share of P percent of 10000 health is P times 100, so 3 percent would be hits of 300.
        EXPECT_THAT(foeHits, Each(FloatNear(percent * 100, 0.5f)));

        foeHits.clear();
        // The whole set of stats is replaced, so the speed bonus that the effect has already
        // granted is copied over. Without it the effect would take back on ending what is no
        // longer there, and the check for 0 below would fail.
        Me().Stats() = {.BonusDamagePercents = 50,
                        .BonusMoveSpeedPercents = Me().BonusMoveSpeed(),
                        .CriticalChance = 100,
                        .CriticalDamage = 200};
        // With the 4 seconds above this makes the duration plus 1, just past the end of the
        // effect.
        Game.Wait(ConfigOf(type)._duration - 3);
        // Half again for the bonus, doubled for a certain critical hit: 1.5 times 2 is 3 times the
        // plain hit.
        EXPECT_THAT(foeHits, Each(FloatNear(percent * 300, 0.5f)));
        EXPECT_FALSE(foeHits.empty());
        EXPECT_TRUE(mateHits.empty());
        EXPECT_EQ(EffectsShown(), 0u);
        EXPECT_TRUE(Me()._boosterEntities.empty());
        EXPECT_EQ(Me().BonusMoveSpeed(), 0);
        Leave();
    }
}

TEST_F(BoosterEffectsTest, AShieldLastsItsDurationAndItsButtonWaitsForTheCooldown) {
    const ConfigBooster& config = ConfigOf(Shield);
    // Deals 10 damage and tells whether any got through, which a shield prevents.
    const auto isHurt = [] {
        const float before = Me().CurrentHp();
        Me().TakeDamage(10, Foe(0), false, false);
        return Me().CurrentHp() < before;
    };
    // A damaged file may hold boosters of no type, which the empty slots do not report.
    Inventory().Get(None);
    Inventory().Add(None, 4);
    EnterWith(Shield, 3);
    EXPECT_THAT(Events("booster_equip"), testing::ElementsAre(testing::HasSubstr("shield")));
    TapSlot();
    // Leaves 1.1 seconds of the shield, shown as "1".
    Game.Wait(config._duration - 1.1f);
    EXPECT_FALSE(isHurt());
    EXPECT_EQ(TextOf("Slot1/Marker/Duration/Seconds"), "1");
    // A tap while the shield runs must neither prolong it nor spend another: 2 seconds later it is
    // 0.9 past its end.
    TapSlot();
    Game.Wait(2);
    EXPECT_TRUE(isHurt());
    EXPECT_FALSE(Game.IsOnScreen("Duration/Seconds"));

    // Counted from the first tap, this is the duration plus the cooldown less 1.1 seconds, so the
    // tap is refused and 2 of the 3 remain. Two seconds later the cooldown is over and the next
    // tap leaves 1.
    Game.Wait(config._cooldown - 2);
    TapSlot();
    EXPECT_EQ(Inventory().GetAmount(Shield), 2u);
    Game.Wait(2);
    TapSlot();
    EXPECT_EQ(TextOf("BoosterButtons/Slot1/Button/Face/Filled/Amount"), "1");
    EXPECT_FALSE(isHurt());
}

TEST_F(BoosterEffectsTest, SawsAreStartedOnTheMoveAndSpeedTheirOwnerUp) {
    const auto walkForASecond = [this] {
        const Vec3 start = Me().Position();
        Game.Wait(1);
        return glm::distance(start, Me().Position());
    };
    EnterWith(ChainsawBot, 2);
    Put(Me(), {50, 0, -80});
    // The joystick stays held through the tap, so the saws start while the robot walks.
    Game.HoldJoystick(0);
    Game.Wait(0.3f);
    const float usual = walkForASecond();
    // A robot that stood still would cover 0 both times and pass the comparison below.
    ASSERT_GT(usual, 10);
    TapSlot();
    EXPECT_NEAR(walkForASecond(), WithBonus(usual, ConfigOf(ChainsawBot)._bonusMoveSpeedPercent), 1);
}

TEST_F(BoosterEffectsTest, NothingIsSpentDuringTheCountdownOrWhileDead) {
    Manager().UnlockBooster(Shield, 2);
    Enter(GameMode::DeathMatch);
    // Still within the countdown, so the slot must refuse the tap.
    Game.Wait(1);
    TapSlot();
    Game.Until([] { return Match().IsGameplay; }, 5, "the start");
    Game.Wait(1.5f);
    Kill(Me(), Foe(0));
    // One frame after the death, and the slot must again refuse: both boosters are left.
    Game.Step();
    TapSlot();
    EXPECT_EQ(Inventory().GetAmount(Shield), 2u);
}

TEST_F(BoosterEffectsTest, EffectsRestWhileTheirOwnerIsDead) {
    EnterWith(Shield, 1);
    // Started through the service, so the slot with its shield plays no part.
    for (const BoosterType type : {AuxiliaryDrone, FrostTouch, EMField})
        Manager().BoostersService().UseBooster(Me(), type);
    const std::size_t shown = EffectsShown();
    const auto& hits = Dummy(Foe(1), {25, 0, 0});
    // No frame passes between placing the dummy and this kill, so a recorded hit could come only
    // from effects of a dead owner.
    Kill(Me(), Foe(0));
    EXPECT_EQ(EffectsShown(), 0u);
    Game.Until([] { return !Me().IsDead; }, 8, "the respawn");
    EXPECT_TRUE(hits.empty());
    Game.Step();
    // The same number returns one frame after the respawn, and the drone is near its owner again
    // instead of where he fell.
    EXPECT_EQ(EffectsShown(), shown);
    EXPECT_LT(glm::distance(Scene::Instance().FindAll<Drone>()[0]->GetTransform().Position(), Me().Position()), 25);
}

TEST_F(BoosterEffectsTest, LeavingMidEffectLeavesNothingBehind) {
    // Looks at inactive objects too, as a muzzle put aside for reuse would still be left behind.
    // It counts components, not objects, so it serves for comparison with 0.
    const auto countMuzzles = [] {
        return std::ranges::count(Scene::Instance().FindAll<Component>(Inactive::Include), true,
                                  [](const Component* c) { return c->GetObject().Name.ends_with("drone_muzzle"); });
    };
    for (int match = 0; match < 2; ++match) {
        EnterWith(ChainsawBot, 2);
        Dummy(Foe(0), {0, 0, 45});
        // The bonus of the first match must not reach the second, although that match was left
        // while the saws ran.
        EXPECT_EQ(Me().BonusMoveSpeed(), 0);
        TapSlot(); // Ready again in the second match, though it was still running.
        EXPECT_EQ(Me().BonusMoveSpeed(), ConfigOf(ChainsawBot)._bonusMoveSpeedPercent);
        for (const BoosterType type : {Shield, AuxiliaryDrone, BonusAuxiliaryDrone, Pyromancer, FrostTouch, EMField})
            Manager().BoostersService().UseBooster(Me(), type);
        // Leaving while a projectile is in the air covers that leftover as well.
        Game.Until([] { return CountShown<DroneProjectile>() > 0; }, 3, "a shot");
        EXPECT_GT(countMuzzles(), 0);

        Leave();
        EXPECT_EQ(EffectsShown() + CountShown<DroneProjectile>(), 0u);
        EXPECT_EQ(countMuzzles(), 0);
    }
    // The timers of a match that is over do not end the next one's effect.
    EnterWith(ChainsawBot, 1);
    TapSlot();
    // One second before the end the ring must still have its full number of saws.
    Game.Wait(ConfigOf(ChainsawBot)._duration - 1);
    EXPECT_EQ(CountShown<CircularItem>(), ConfigOf<PyromancerConfig>(ChainsawBot)._itemsCount);
}

TEST_F(BoosterEffectsTest, AFieldReachesAFoeBeyondACrowdOfWallsAndSuitsTheLight) {
    EnterWith(EMField, 1);
    // Set before the tap, as the field picks its look when it starts.
    LevelManager::Instance().Arena->_illumination = MapTypes::Dark;
    std::vector<Ref<Destructible>> walls;
    // Twelve walls, 30 degrees apart, form a circle 14 away, nearer than the foe at 27.
    for (int i = 0; i < 12; ++i) {
        GameObject& wall = Instantiate("Wall", [](GameObject& root) { Destructible::BuildWall(root).hp = 1000; });
        wall.GetTransform().SetPosition(Me().Position() + YawDirection(30.0f * float(i)) * 14.0f);
        walls.emplace_back(wall.RequireComponent<Destructible>());
    }
    const auto& hits = Dummy(Foe(0), {27, 0, 0});
    TapSlot();
    // Time for one pulse but not for two.
    Game.Wait(ConfigOf<EMFieldConfig>(EMField)._delay * 1.5f);
    EXPECT_EQ(hits.size(), 1u);
    // The pulse hurts nine of the twelve walls and the foe, ten targets in all, so the nearer
    // walls do not use up the foe's turn.
    EXPECT_EQ(std::ranges::count_if(walls, [](const auto& wall) { return wall->CurrentHp() < wall->MaxHp; }), 9);
    EXPECT_EQ(Scene::Instance().FindAll<EMFieldItem>().at(0)->GetObject().Name, "EMFieldDark");
}

TEST_F(BoosterEffectsTest, OnlyADronesShotCanBeAOneShot) {
    EnterWith(AuxiliaryDrone, 1);
    Me().Stats().OneShotChance = 100;
    // Placed at the radius of the ring, so its items touch the dummy, and near enough for the
    // drone.
    auto& hits = Dummy(Foe(0), {ReachAndPercent(Pyromancer).first, 0, 0});
    Manager().BoostersService().UseBooster(Me(), Pyromancer);
    Game.Until([&] { return !hits.empty(); }, 3, "a touch");
    // With a certain one-shot chance, a touch of the ring still takes less than the full 10000.
    EXPECT_LT(hits[0], 10000);
    TapSlot();
    // Looks at the latest hit on each check, since the ring goes on touching between the drone's
    // shots.
    Game.Until([&] { return hits.back() == 10000; }, 3, "a one-shot");
}

} // namespace
} // namespace QuorvexGames::Testing
