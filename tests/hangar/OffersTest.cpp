/*
 * Checks the ways to get extra income, namely pay for time away, a timed income boost, offers that
 * lie on desk cells and the money offer, mostly by moving the clock and restarting. Launch and
 * Away take seconds, and a negative number sets the clock back. Expected sums are built from the
 * game's own prices, so they follow the config. Several tests put back a file as it was before
 * quitting, to see what had been saved by then.
 */
#include "core/services/ServicesProcessor.h"
#include "data/config/ConfigManager.h"
#include "data/currencies/Treasury.h"
#include "hangar/boost/IncreaseRevenueService.h"
#include "hangar/income/ConfigPrices.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/offers/ConfigOffersOnMergeDeck.h"
#include "hangar/offers/OfferOnMergeDeckItem.h"
#include "platform/LocalServices.h"
#include "platform/ads/LocalAds.h"
#include "support/game/MergeTest.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {
namespace {

constexpr double Minute = 60;

class OffersTest : public MergeTest {
protected:
    // Written in the constructor, so that it is there before a test's first launch. Time away is
    // not paid while the first value is 0, as one test below shows.
    OffersTest() { WriteFile("preferences.json", R"({"FirstMatchAfterTutorial":1,"BuyPartLevel":2})"); }

    static BigInteger Gems() { return Data().GetTreasury().Get(MoneyType::Gems); }
    /// What 100 becomes.
    static int Boosted() {
        // Using 100 makes the result read as a percentage: 100 is no boost, 125 a quarter more,
        // 300 threefold.
        return ServicesProcessor::Instance().Get<IncreaseRevenueService>().GetIncreasedMoney(100).ToInt();
    }
    // Adds gems first so that no step fails for lack of them, and closes the popup at the end so
    // that the desk can be tapped again.
    void BuySteps(int count) {
        Data().GetTreasury().Add(MoneyType::Gems, 1000);
        Play("tap IncomeBoost\nwait 0.5");
        for (int i = 0; i < count; ++i)
            Game.Tap("ForGems");
        Play("tap NoThanks\nwait 0.5");
    }

    /// A letter for each cell that holds an offer, and "-" for the others.
    static std::string Offers() {
        std::string letters;
        // Cells that are on sale count too, so the index of a letter is the index of its cell.
        for (const auto& cell : Merge().Cells())
            letters += !cell->OfferItem() ? '-' : cell->OfferItem()->MoneyType == MoneyType::Cash ? 'c' : 'g';
        return letters;
    }
};

TEST_F(OffersTest, OfflineIncomeCountsWholeMinutesUpToItsCap) {
    Launch();
    EXPECT_FALSE(Game.IsOnScreen("Collect")) << "a first start";
    // The cap of 180 minutes is worth twelve part prices. Multiplying first matters, since the
    // integer division drops the remainder.
    const BigInteger perMinute = Merge().GetCurrentPartPrice() * 12 / 180;
    // A rate of 0 would make the sums below agree without proving anything.
    ASSERT_GT(perMinute, 0);
    // Minutes are rounded to the nearest and fewer than 5 pay nothing: 4.3 becomes 4 and gives 0,
    // while 4.6 becomes 5 and is paid. A clock set back gives nothing.
    for (const auto& [away, paid] : {std::pair{4.3, 0}, {4.6, 5}, {7.4, 7}, {100000.0, 180}, {-600.0, 0}}) {
        const BigInteger before = Cash();
        Launch(away * Minute);
        Game.Wait(0.5f);
        ASSERT_EQ(Game.IsOnScreen("Collect"), paid > 0) << away;
        if (paid > 0)
            Play("tap Collect\nwait 2");
        EXPECT_EQ(Cash() - before, perMinute * paid) << away;
    }
}

TEST_F(OffersTest, OfflineIncomePaysOnce) {
    Launch();
    Launch(100 * Minute);
    const BigInteger earned = Merge().GetCurrentPartPrice() * 12 / 180 * 100;
    Game.Wait(0.5f);
    // The spot is remembered, so that the second tap lands there even if the button has gone.
    const Vec2 collect = Game.Require("Collect");
    Game.Tap(collect);
    Game.Tap(collect);
    Play("wait 2\ntap LeaderboardTab\nwait 1\ntap MergeTab\nwait 1");
    EXPECT_EQ(Cash(), earned);
    EXPECT_FALSE(Game.IsOnScreen("Collect"));

    // A game that is killed leaves the file as it is now.
    const std::string beforeQuitting = ReadFile("offline_income_data.json");
    Game.Quit();
    WriteFile("offline_income_data.json", beforeQuitting);
    Launch();
    EXPECT_FALSE(Game.IsOnScreen("Collect"));

    Data().FirstMatchAfterTutorial = 0;
    Launch(100 * Minute);
    EXPECT_FALSE(Game.IsOnScreen("Collect")) << "during a tutorial";
}

TEST_F(OffersTest, OfflineIncomePaysAnAbsenceOnceWhenTheClockIsSetBackAndIsNeverHeldBackBeyondItsCap) {
    Launch();
    const BigInteger perMinute = Merge().GetCurrentPartPrice() * 12 / 180;
    // Returns the number of minutes paid, or 0 if nothing was offered.
    const auto collected = [&](double away) {
        const BigInteger before = Cash();
        Launch(away);
        Game.Wait(0.5f);
        if (Game.IsOnScreen("Collect"))
            Play("tap Collect\nwait 2");
        return (Cash() - before) / perMinute;
    };
    constexpr double Year = 365 * 24 * 60 * Minute;
    // The clock goes to 100 and is paid, then back to 40. The hour up to 100 was paid before, so
    // it brings nothing, and from 100 to 130 there are 30 new minutes.
    EXPECT_EQ(collected(100 * Minute), 100);
    EXPECT_EQ(collected(-60 * Minute), 0);
    EXPECT_EQ(collected(60 * Minute), 0) << "the same hour again";
    EXPECT_EQ(collected(30 * Minute), 30) << "what passed since the clock last stood furthest";

    // A stamp from a clock that stood a year ahead would hold the income back for a year.
    EXPECT_EQ(collected(Year), 180);
    // The last paid moment now lies a year ahead, far beyond the 180 minutes of the cap, so
    // counting restarts from the present clock. The step back by 60 minutes above was within the
    // cap and kept the old moment.
    EXPECT_EQ(collected(-Year), 0);
    EXPECT_EQ(collected(20 * Minute), 20);
    EXPECT_EQ(collected(-24 * 60 * Minute), 0);
    EXPECT_EQ(collected(20 * Minute), 20) << "a stamp further ahead than the cap is taken as now";
    EXPECT_EQ(collected(24 * 60 * Minute), 180) << "a step forward counts as an absence";
}

TEST_F(OffersTest, OfflineIncomeIsBoostedAndTripledByAWatchedAd) {
    Launch();
    BuySteps(3);
    Launch(20 * Minute);
    const BigInteger before = Cash(), earned = Merge().GetCurrentPartPrice() * 12 / 180 * 20;
    Play("wait 2\ntap OfflineIncome/Frame/Body/ForAd\nwait 1");
    // An ad closed early pays nothing and leaves the offer open for another try.
    Platform::LocalServices::Instance().Ads.Close();
    Game.Wait(3);
    EXPECT_EQ(Cash(), before);
    Play("tap OfflineIncome/Frame/Body/ForAd\nwait 6");
    // The three steps double the income and the watched ad triples that, six times in all.
    EXPECT_EQ(Cash() - before, earned * 2 * 3);
    EXPECT_EQ(UIManager::Instance().CurrentWindow(), WindowType::MergeScreen);
}

TEST_F(OffersTest, TheHighestStepCountsAndAllEndTogether) {
    Launch();
    Play("tap IncomeBoost\nwait 2\ntap ForGems");
    EXPECT_EQ(Boosted(), 100) << "without gems";
    // The second tap comes while the button rests, so one step is gained, not two.
    Play("tap ForAd\nwait 4\ntap ForAd\nwait 4\ntap NoThanks\nwait 0.5");
    EXPECT_EQ(Boosted(), 125) << "the button rests after an ad";

    // Together 29 minutes pass, partly with the game closed, which leaves the boost about one more
    // minute. The steps bought now raise it but add no time: 40 s later it still holds, and 20 s
    // after that it is over.
    Game.Away(20 * Minute);
    Launch(4 * Minute);
    Game.Away(5 * Minute);
    BuySteps(4);
    EXPECT_EQ(Gems(), 1000 - 10 - 15 - 20 - 30);
    const BigInteger before = Cash();
    Game.Tap(OnRobot());
    EXPECT_EQ(Cash() - before, Merge().CurrentIncome() * 3);
    Play("tap IncomeBoost\nwait 0.5\nuntil Max 0");
    EXPECT_FALSE(Game.IsOnScreen("ForGems"));

    Game.Wait(40);
    EXPECT_EQ(Boosted(), 300);
    Game.Wait(20);
    EXPECT_EQ(Boosted(), 100);
    EXPECT_TRUE(Game.IsOnScreen("ForGems"));
}

TEST_F(OffersTest, AStepBoughtJustAfterTheLadderRanOutGetsItsWholeTime) {
    Launch();
    BuySteps(2);
    Play("tap IncomeBoost\nwait 0.5");
    // The popup stays open while the boost runs out, and the next purchase starts the ladder at
    // its first step again.
    Game.Away(31 * Minute);
    EXPECT_EQ(Boosted(), 100);
    Play("tap ForGems\nwait 3");
    Game.Away(29 * Minute);
    EXPECT_EQ(Boosted(), 125);
    // These 10 minutes forward merely undo the 10 back, so the step stays at 29 minutes.
    Game.Away(-10 * Minute);
    Game.Away(10 * Minute);
    EXPECT_EQ(Boosted(), 125) << "a clock set back and right again ends no step early";

    Game.Away(-600 * Minute);
    // After so large a step back, the 2 minutes forward count as passed: 29 and 2 make 31, and the
    // step is over.
    Game.Away(2 * Minute);
    EXPECT_EQ(Boosted(), 100) << "a clock set back gives no time";

    Game.Quit();
    // The huge timer must not keep a boost alive whose index has no step.
    WriteFile("increase_revenue_data.json", R"({"CurrentIndex":5,"CurrentTimer":1e12})");
    Launch();
    EXPECT_EQ(Boosted(), 100) << "a step past the ladder";
}

TEST_F(OffersTest, AStepIsSavedWhenItIsBoughtSoThatAKillKeepsIt) {
    Launch();
    Data().GetTreasury().Add(MoneyType::Gems, 1000);
    Play("tap IncomeBoost\nwait 0.5\ntap ForGems\nwait 0.5");
    const int boosted = Boosted();
    ASSERT_GT(boosted, 100);

    // A game that is killed leaves the file as it is now.
    const std::string beforeQuitting = ReadFile("increase_revenue_data.json");
    Game.Quit();
    WriteFile("increase_revenue_data.json", beforeQuitting);
    Launch();
    EXPECT_EQ(Boosted(), boosted);
}

TEST_F(OffersTest, DeskOffersTakeTurnsWaitForAFreeCellAndOutlastARestart) {
    LaunchWithGrid("- - - -");
    ConfigOffersOnMergeDeck& config = ConfigManager::Master()._configOffersOnMergeDeck.Edit();
    // The count to the first offer may have been drawn from the old range, so the old maximum
    // bounds the loop that waits for it.
    const int most = config._maxBuyPartsClicks;
    config._minBuyPartsClicks = config._maxBuyPartsClicks = 2;
    const auto countPurchases = [](int count) {
        for (int i = 0; i < count; ++i)
            Merge().OnBuyPart.Raise();
    };
    for (int i = 0; i < most && Offers() == "----"; ++i)
        countPurchases(1);
    // An offer now takes two purchases, so a single one adds nothing.
    countPurchases(1);
    EXPECT_EQ(Offers(), "c---");
    // With the one before, these are 12 purchases. Six fill the three free cells, cash and gems in
    // turn, and the rest find no room.
    countPurchases(11);
    EXPECT_EQ(Offers(), "cgcg");

    Game.Tap(Cell(2));
    Play("wait 0.5\ntap NoThanks\nwait 2");
    EXPECT_EQ(Offers(), "cg-g");
    EXPECT_EQ(Cash(), 0) << "a declined offer is gone";
    // One purchase is enough here, because those made while the desk was full had already made the
    // next offer due.
    countPurchases(1);
    EXPECT_EQ(Offers(), "cgcg");

    Game.Tap(Cell(0));
    Play("wait 0.5\ntap ForAd\nwait 6");
    EXPECT_EQ(Cash(), Merge().GetCurrentPartPrice() * config._moneyOfferMultiplier);
    Game.Tap(Cell(1));
    Play("wait 0.5\ntap ForAd\nwait 6");
    EXPECT_GE(Gems(), config._minGemsOfferAmount);
    EXPECT_LE(Gems(), config._maxGemsOfferAmount);

    Launch();
    Game.Step(2);
    EXPECT_EQ(Offers(), "--cg");
}

TEST_F(OffersTest, SavedOffersNeverTakeACellThatIsNotFree) {
    // Cells -1 and 40 do not exist, 0 holds a part and 2 is on sale. Cell 1 is free and takes the
    // first offer saved for it, not the second.
    WriteFile("offers_on_merge_deck_data.json", R"([{"CellIndex":-1},{"CellIndex":0},{"CellIndex":1,"MoneyType":1},
                                                    {"CellIndex":1},{"CellIndex":2},{"CellIndex":40}])");
    LaunchWithGrid("g3 - $50");
    Game.Step(2);
    EXPECT_EQ(Offers(), "-g-");
    EXPECT_EQ(Grid(), "g3 - $50");
}

TEST_F(OffersTest, TheMoneyOfferPaysThriceTheHigherPriceOncePerAd) {
    Launch();
    // Declining the offer pays nothing and does not use it up, so it can be opened again below.
    Play("wait 2\ntap PartOffer\nwait 0.5\ntap NoThanks\nwait 0.5");
    for (const int partLevel : {2, 30}) {
        SetCash(0);
        Data().BuyPartLevel = partLevel;
        const BigInteger incomePrice = ConfigIncomeLevels::Instance().GetIncomeData(2).Price;
        // At part level 2 the income upgrade is the dearer of the two, and at 30 the part is, so
        // both sides of the choice are covered.
        const BigInteger higher = partLevel == 2 ? incomePrice : Merge().GetCurrentPartPrice();
        Play("tap PartOffer\nwait 1.5");
        const Vec2 accept = Game.Require("ForAd");
        Game.Tap(accept);
        // Once the payment is under way, the same spot is tapped again, which must not pay a
        // second time. The wait after it lets the cash finish counting up.
        Game.Until([] { return Data().TempSmoothAddingMoney.Get() > 0; }, 5, "the payment");
        Game.Tap(accept);
        Game.Wait(6);
        EXPECT_EQ(Cash(), higher * 3) << partLevel;
    }
}

} // namespace
} // namespace QuorvexGames::Testing
