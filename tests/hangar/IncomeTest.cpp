/*
 * Checks how cash is priced and earned, first on bare config objects with small tables and then in
 * the running game. The config tests build their own numbers, so the results can be worked out by
 * hand and need no launch. The game tests go through taps, waits and ads and read the cash
 * afterwards. The last test joins both halves: it takes the game's own price and income tables and
 * walks through them as a thrifty player would.
 */
#include "combat/parts/ConfigMergeSettings.h"
#include "core/bus/EventManager.h"
#include "engine/scene/Scene.h"
#include "hangar/income/ConfigPrices.h"
#include "hangar/merge/RobotPartRandomSpawner.h"
#include "progression/battle_pass/BattlePassRewardClaimPopup.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "support/game/MergeTest.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {
namespace {

TEST(PricesTest, PartPricesFollowTheTableAndThenTheMultipliers) {
    ConfigPartPrices prices;
    prices._tutorialPartPrices = {10, 20};
    prices._defaultPrice = 100;
    prices._partMultipliers = {{2, 1.05f}, {4, 1.5f}};

    PartPriceCache cache;
    std::vector<int> stepwise;
    // Level 4 is asked for twice in a row and again after level 7, so the cache must cope with
    // repeated and lower levels. The table gives 10 and 20, then the default 100 is multiplied on:
    // 105, 110.25 cut to 110, 165, and 247.5 cut to 247.
    for (const int level : {1, 2, 3, 4, 4, 5, 6, 7, 4})
        stepwise.push_back(prices.GetPartPriceByLevel(cache, level).ToInt());
    EXPECT_EQ(stepwise, (std::vector{10, 20, 100, 105, 105, 110, 165, 247, 105}));

    // An empty cache makes the price run from the start without cutting in between: 100 * 1.05 *
    // 1.05 * 1.5 * 1.5 = 248.06.
    cache = {};
    EXPECT_EQ(prices.GetPartPriceByLevel(cache, 7), 248) << "in one go, the fraction is dropped only once";
    EXPECT_EQ(prices.GetMultiplierByLevel(1), 1.5f);
    EXPECT_GT(prices.GetPartPriceByLevel(cache, 2000).ToString().size(), 300u);
}

TEST(PricesTest, IncomeGoesOnPastItsTableAndNeverOverflows) {
    ConfigIncomeLevels levels;
    levels._incomeLevels = {{1, 0}, {10, 100}};
    levels._incomeMultipliers = {{2, 1.5f}};
    levels._incomePriceMultiplier = 2;
    EXPECT_EQ(levels.GetIncomeData(2).Price, 100);
    // Level 2 earns 10, and each later level multiplies by 1.5: 15, then 22.5, of which 22 is
    // left.
    EXPECT_EQ(levels.GetIncomeData(4).Income, 22);
    EXPECT_EQ(levels.GetIncomeData(4).Price, 100 * 8 * 7);
    // Levels count from 1.
    EXPECT_ANY_THROW(levels.GetIncomeData(0));

    BigInteger last;
    for (const int level : {60, 70, 200, 600, 5000}) {
        // Prices may stay level but must not fall, and the lower bound of 1 rules out a free
        // upgrade at the first level tried.
        EXPECT_GE(levels.GetIncomeData(level).Price, std::max(last, BigInteger(1))) << level;
        EXPECT_GT(levels.GetIncomeData(level).Income, 0) << level;
        last = levels.GetIncomeData(level).Price;
    }
    // With a multiplier of 2, the 7 above is 1 + 2 + 4. With 1 the same sum is 1 + 1 + 1, which
    // gives 300; dividing by the multiplier minus one to get that sum would divide by zero here.
    levels._incomePriceMultiplier = 1;
    EXPECT_EQ(levels.GetIncomeData(4).Price, 300);
}

TEST(SpawnerTest, RepeatsGetRarerUntilAnotherTypeComes) {
    using enum RobotPartType;
    const ConfigMergeSettings settings;
    Parts::RobotPartRandomSpawner spawner(settings);
    // A roll at the very top of the range must still yield a part.
    EXPECT_EQ(spawner.GetRandomPartType(100), Guns);

    // Each further Top lowers its own chance, and the other two share the rest equally: at 15 they
    // get 42.5 each.
    for (const float chance : {15, 5, 0}) {
        spawner.AdjustChances(Top);
        EXPECT_EQ(spawner.ChanceOf(Top), chance);
        EXPECT_EQ(spawner.ChanceOf(Guns), (100 - chance) / 2);
    }
    // Top is down to 0, so Bottom holds the rolls below 50 and Guns those from 50 on.
    EXPECT_EQ(spawner.GetRandomPartType(49.9f), Bottom);
    EXPECT_EQ(spawner.GetRandomPartType(50), Guns);

    // A change of type resets the chances, and the new type is not yet made rarer by its first
    // appearance.
    spawner.AdjustChances(Guns);
    EXPECT_EQ(spawner.ChanceOf(Guns), 33.3f);
    EXPECT_EQ(spawner.ChanceOf(Top), 33.3f);
}

class IncomeTest : public MergeTest {
protected:
    // The member pointer lets one helper serve either boost. It returns once the boost runs, not
    // when the ad starts, so callers can measure from there.
    void WatchAdFor(std::string_view button, bool (MergeManager::*isRunning)() const) {
        Game.Wait(5);
        Game.Tap(button);
        Game.Until([=] { return (Merge().*isRunning)(); }, 10, "the boost");
    }
};

TEST_F(IncomeTest, TapsPayAboveTheDeskAlsoAfterAResize) {
    Launch();
    Game.Tap(OnRobot());
    // A tap on a cell pays nothing; the 5 comes from the robot.
    Game.Tap(Cell(0));
    EXPECT_EQ(Cash(), 5);

    Game.Resize({450, 1050});
    Game.Step(2);
    // The robot's position is asked for again, since the resize has moved the layout.
    Game.Tap(OnRobot());
    EXPECT_EQ(Cash(), 10);
}

TEST_F(IncomeTest, CashComesEverySecondOnEveryScreen) {
    // Has to be set before the launch. After 2.5 s two payments of 5 have come, and after 4.5 s
    // four, two of them on another screen.
    EarnsByItself = true;
    Launch();
    Game.Wait(2.5f);
    EXPECT_EQ(Cash(), 10);
    EventManager::Instance().Event(Message::LeaderBoard);
    Game.Wait(2);
    EXPECT_EQ(Cash(), 20);
}

TEST_F(IncomeTest, AnUpgradeIsPaidForUnlessItIsAReward) {
    Launch();
    SetCash(54);
    Merge().UpgradeIncomeLevel();
    EXPECT_EQ(Data().IncomeLevel, 1);
    SetCash(60);
    Game.Tap("UpgradeIncome");
    Merge().UpgradeIncomeLevel(true);
    // The tap leaves 5 of 60, so the upgrade cost 55, just above the 54 that failed. The rewarded
    // one takes nothing.
    EXPECT_EQ(Cash(), 5);
    EXPECT_EQ(Merge().CurrentIncome(), 9);
}

TEST_F(IncomeTest, BoostsLastTheirTime) {
    LaunchWithGrid("g1");
    Common::Ads::AdManager::Instance().Parameters.SetEnableInterstitials(false); // They hold the boosts up.
    WatchAdFor("TapMultiplier", &MergeManager::IsTapMultiplierInProgress);
    Game.Tap(OnRobot());
    Game.Drag(Cell(0), SellArea());
    // The tap gives 5 and the sale of the part 2, both doubled.
    EXPECT_EQ(Cash(), 2 * (5 + 2));
    Game.Wait(120);
    EXPECT_FALSE(Merge().IsTapMultiplierInProgress());

    WatchAdFor("AutoTap", &MergeManager::IsAutoTapInProgress);
    SetCash(0);
    Game.Wait(10);
    // Five taps a second at 5 each make 250 in 10 s; the tolerance is one second's worth.
    EXPECT_NEAR(Cash().ToInt(), 250, 25);
    Game.Until([] { return !Merge().IsAutoTapInProgress(); }, 141, "the end of the boost");
    SetCash(0);
    Game.Wait(2);
    EXPECT_EQ(Cash(), 0);
}

// Also behind a popup that shows itself, without being the current window.
TEST_F(IncomeTest, TheIdleInterstitialWaitsUntilNoPopupCoversTheDesk) {
    Launch();
    int started = 0;
    Common::Ads::AdManager::Instance().OnInterstitialStarted.Subscribe(&Owner, [&](auto&) { ++started; });
    WindowBase& popup = *UIManager::Instance().Get<BattlePassRewardClaimPopup>();
    popup.SetVisible(true);
    Game.Wait(150);
    EXPECT_EQ(started, 0);
    popup.SetVisible(false);
    // The ad was already due, so it comes soon after the popup is gone.
    Game.Until("HouseAd/Close", 5);
    EXPECT_EQ(started, 1);
}

TEST_F(IncomeTest, AHandPointsAtTheFirstPurchaseOnly) {
    const auto isPointing = [] { return Scene::Instance().FindFirst<TutorialHandView>() != nullptr; };
    WriteFile("preferences.json", R"({"BattlePassTutorialState": 100, "BoostersTutorialState": 4})");
    Launch();
    SetCash(24);
    EXPECT_FALSE(isPointing());
    SetCash(500);
    EXPECT_TRUE(isPointing());
    Game.Tap("BuyPart");
    EXPECT_FALSE(isPointing());
    // The cash is enough again after the restart, so a hidden hand shows that the first purchase
    // was remembered.
    Launch();
    SetCash(500);
    EXPECT_FALSE(isPointing());
}

// Always buying the cheaper of a part and an upgrade, on the automatic income alone.
TEST_F(IncomeTest, SomethingIsAlwaysAffordableWithinTwoMinutes) {
    Launch();
    PartPriceCache cache;
    int parts = 1, income = 1;
    while (parts < 12 * 60) {
        const BigInteger part = ConfigPartPrices::Instance().GetPartPriceByLevel(cache, parts);
        const BigInteger upgrade = ConfigIncomeLevels::Instance().GetIncomeData(income + 1).Price;
        // This is the wait from no cash at all, ignoring what earlier steps left over. The
        // division drops the fraction, so 120.9 s still passes as 120. On equal prices the upgrade
        // is bought.
        const BigInteger seconds =
            std::min(part, upgrade) / ConfigIncomeLevels::Instance().GetIncomeData(income).Income;
        ASSERT_LE(seconds.ToInt(), 120) << "part " << parts << ", income " << income;
        ++(part < upgrade ? parts : income);
    }
}

} // namespace
} // namespace QuorvexGames::Testing
