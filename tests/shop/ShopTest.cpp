/*
 * Plays the shop and the rewards for time online as a player would, by dragging and tapping, and
 * then checks balances, purchase history, save files and analytics events. SetUp starts the game
 * once; a further Launch starts it again with the clock moved by the given seconds, back when they
 * are negative, while the saved data stay. A purchase is Buy, then a confirmation where money is
 * asked, then Settle, which lets ads, popups and counters finish before a balance is read. Amounts
 * that depend on the price of a part are worked out from MergeManager before buying.
 */
#include "boosters/inventory/BoostersCache.h"
#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "data/currencies/Treasury.h"
#include "engine/base/DateTime.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Serialize.h"
#include "hangar/merge/MergeManager.h"
#include "platform/LocalServices.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "shop/online/ConfigOnlineRewards.h"
#include "shop/products/Product.h"
#include "shop/products/ProductHistory.h"
#include "support/game/MatchTest.h"
#include "ui/windows/UIManager.h"

#include <gmock/gmock.h>
#include <regex>

namespace QuorvexGames::Testing {

using enum MoneyType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class ShopTest : public MatchTest {
protected:
    void SetUp() override {
        WriteFile("navigation_data.json", R"({"_activeTabs":[80,85,200]})");
        Launch();
        // Boosters are withheld while this state is None, as the test of the restored bundle
        // shows.
        Data().BoostersTutorialState = BoostersTutorialStep::BattleStarted;
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static BigInteger Balance(MoneyType currency) { return Data().GetTreasury().Get(currency); }
    static std::uint32_t Purchases(const std::string& id) {
        std::uint32_t count = 0;
        // History ids can carry a suffix, as in free_gems_Free, so entries are matched by their
        // beginning and added up.
        for (const auto* entry : Data().Get<Shops::ProductHistoryContainer>()->Entries())
            count += entry->Id().starts_with(id) ? entry->PreviousPurchases() : 0;
        return count;
    }
    static std::uint32_t Boosters() {
        std::uint32_t count = 0;
        for (const BoosterStash* stash : Data().Get<BoostersCache>()->GetEntries())
            count += stash->Amount();
        return count;
    }

    void OpenShop() { Play("wait 0.5\ntap ShopTab/Open\nwait 0.5"); }
    void OpenPacks() { Play("wait 0.5\ntap BoostersTab/Open\nwait 0.5\ntap PacksTab\nwait 0.5"); }

    /// Scrolls down to it first.
    void Buy(const std::string& id) {
        // Scrolls one way and stops as soon as the button shows, so a product above the view is
        // not found. A second Buy needs no pull while the button is still in view.
        for (int pulls = 0; pulls < 12 && !Game.IsOnScreen(id + "/Buy"); ++pulls) {
            Game.Drag(Vec2(270, 300), Vec2(270, 450), 60);
            Game.Wait(1);
        }
        Game.Tap(id + "/Buy");
        Game.Wait(0.5f);
    }

    /// Lets an ad run out, closes the popup of rewards if there is one, and lets the counters arrive.
    void Settle() {
        // The order matters: the popup of rewards comes after the ad, and the counters run once it
        // is closed. With no ad on, the first wait ends at once.
        Game.Until([] { return !Common::Ads::AdManager::Instance().IsShowingAd(); }, 20, "the ad's end");
        Game.Wait(4);
        for (const char* button : {"Collect", "CollectPlain"})
            if (Game.IsOnScreen(button))
                Game.Tap(button);
        Game.Wait(3);
    }
};

} // namespace

TEST_F(ShopTest, MoneyBuysGoodsOnlyWhenThePaymentGoesThroughAndTheBonusComesOnce) {
    OpenShop();
    Buy("gems_1");
    // The store's question writes the price as the shop's button does.
    const std::string screen = Game.Dump();
    std::smatch price;
    ASSERT_TRUE(std::regex_search(screen, price, std::regex(R"re(gems_1/Buy \[[^\]]+\] [^"]*"(\$[0-9]+,[0-9]{2})")re")))
        << screen;
    // In a regular expression a dollar marks an end, so the price's leading one is escaped; digits
    // and comma stand for themselves.
    EXPECT_THAT(screen, testing::ContainsRegex("Store/Frame/Body/Well/Heading [^\n]* \"\\" + price[1].str() + '"'));
    Game.Tap("CancelPurchase");
    Settle();
    Platform::LocalServices::Instance().Store.DeclinesPayments = true;
    Buy("gems_1");
    Game.Tap("ConfirmPurchase");
    Settle();
    EXPECT_EQ(Balance(Gems), 0);
    EXPECT_EQ(Purchases("gems_1"), 0u);
    EXPECT_TRUE(Events("payment_succeed").empty());

    Platform::LocalServices::Instance().Store.DeclinesPayments = false;
    // The first purchase that goes through brings 160 gems, the second 80 more. The canceled and
    // the declined attempt before have not used up the bonus.
    for (const int balance : {160, 240}) {
        Buy("gems_1");
        Game.Tap("ConfirmPurchase");
        Settle();
        EXPECT_EQ(Balance(Gems), balance);
    }
    EXPECT_EQ(Purchases("gems_1"), 2u);
    EXPECT_THAT(Events("payment_succeed"), ElementsAre(HasSubstr("valdrune.gems_1"), HasSubstr("valdrune.gems_1")));
}

TEST_F(ShopTest, GemsBuyCashOnlyWhenTheyAreEnough) {
    Data().GetTreasury().Add(Gems, 45);
    const BigInteger expected = Balance(Cash) + MergeManager::Instance().GetCurrentPartPrice() * 8;
    OpenShop();
    // The first attempt takes 30 of the 45 gems; the second finds 15, too few, and changes neither
    // balance. The single store event shows the same.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Buy("cash_1");
        Settle();
        EXPECT_EQ(Balance(Gems), 15);
        EXPECT_EQ(Balance(Cash), expected);
    }
    EXPECT_THAT(Events("store"), ElementsAre(HasSubstr("buy_soft_pack1")));
}

TEST_F(ShopTest, CashRewardsKeepTheirWorthWhenAPartCostsMoreThanThirtyTwoBitsHold) {
    Data().BuyPartLevel = 900;
    const BigInteger price = MergeManager::Instance().GetCurrentPartPrice();
    // Guards the test itself: with a price that fits 32 bits, the checks below would prove
    // nothing.
    ASSERT_GT(price, std::numeric_limits<std::uint32_t>::max());
    Data().GetTreasury().Add(Gems, 45);
    const BigInteger before = Balance(Cash);
    OpenShop();
    Buy("cash_1");
    Settle();
    EXPECT_EQ(Balance(Cash) - before, price * 8);

    // Reconvert turns the multiplier 3 into 3 prices, doubled to 6; with the 8 bought above that
    // is 14.
    const Reward tied{._rewardType = RewardType::Currency, ._useCurrencyLikeMultiplier = true, ._multiplier = 3};
    BattlePassManager::Instance().Claimer().ClaimReward(tied.Reconvert(price) * 2.0f);
    EXPECT_EQ(Balance(Cash) - before, price * 14);
}

TEST_F(ShopTest, FreeGemsCoolDownAcrossARestartAndCostAnAdMeanwhile) {
    OpenShop();
    Buy("free_gems");
    Settle();
    EXPECT_EQ(Balance(Gems), 15);

    // An hour later the free gems are still cooling down, so the same button plays an ad, worth 5
    // when watched through. Three more hours complete the four, and 15 come free again.
    Launch(3600);
    OpenShop();
    Buy("free_gems");
    Game.Tap("HouseAd/Close");
    Settle();
    EXPECT_EQ(Balance(Gems), 15) << "the ad was cut short";
    Buy("free_gems");
    Settle();
    EXPECT_EQ(Balance(Gems), 20);

    Launch(3 * 3600);
    OpenShop();
    Buy("free_gems");
    Settle();
    EXPECT_EQ(Balance(Gems), 35);
}

TEST_F(ShopTest, FreeGemsNeverWaitLongerThanTheirCooldownWhateverTheClockDid) {
    const auto waits = [] {
        return (Data().Get<Shops::ProductHistoryContainer>()->Get("free_gems_Free").Timestamp() - DateTime::Now())
            .TotalSeconds();
    };
    OpenShop();
    Buy("free_gems");
    Settle();
    // With the clock a day back, the stored moment lies about 28 hours ahead. The wait is drawn in
    // to the full cooldown of 4 hours, and not cut to nothing either.
    Launch(-86400);
    OpenShop();
    EXPECT_LE(waits(), 4 * 3600);
    EXPECT_GT(waits(), 4 * 3600 - 10);

    // Taken while the clock stood a year ahead.
    Launch(365 * 86400.0);
    OpenShop();
    Buy("free_gems");
    Settle();
    Launch(-365 * 86400.0);
    OpenShop();
    EXPECT_LE(waits(), 4 * 3600);
    // One cooldown later the gems must be free again: 15, not the 5 of an ad.
    Launch(4 * 3600);
    OpenShop();
    const BigInteger before = Balance(Gems);
    Buy("free_gems");
    Settle();
    EXPECT_EQ(Balance(Gems) - before, 15);
}

TEST_F(ShopTest, TheShortWaitBetweenTwoAdsCountsDownInSeconds) {
    OpenShop();
    Buy("free_gems");
    Settle();
    Buy("free_gems");
    // Settle would wait seven seconds here and run down much of the countdown, which is over by
    // eleven seconds after the ad.
    Game.Until([] { return !Common::Ads::AdManager::Instance().IsShowingAd(); }, 20, "the ad's end");
    Game.Wait(1);
    const std::string counting = Game.Dump();
    EXPECT_THAT(counting, testing::ContainsRegex("free_gems/Buy [^\n]*\"0m [0-9]+s\""));
    EXPECT_THAT(counting, Not(HasSubstr("0h 0m")));
    Game.Wait(10);
    EXPECT_THAT(Game.Dump(), testing::ContainsRegex("free_gems/Buy [^\n]*\"0/1\""));
}

TEST_F(ShopTest, ASeriesOfAdsIsKeptAcrossARestart) {
    OpenPacks();
    // One ad of two brings nothing yet. The count 1/2 outlives the restart, the second ad pays 6
    // boosters, and the count begins again.
    Buy("ads_pack");
    Settle();
    EXPECT_EQ(Boosters(), 0u);

    Launch(60);
    OpenPacks();
    EXPECT_TRUE(Game.IsOnScreen("\"1/2\""));
    Buy("ads_pack");
    Settle();
    EXPECT_EQ(Boosters(), 6u);
    EXPECT_TRUE(Game.IsOnScreen("\"0/2\""));
}

TEST_F(ShopTest, NoAdsEndsTheInterstitialsForGood) {
    const auto offerInterstitial = [this] {
        auto& ads = Common::Ads::AdManager::Instance();
        // An interstitial is offered once a second, and the loop ends when one shows. After the
        // purchase all 400 seconds must pass in vain.
        for (int second = 0; second < 400 && !ads.IsShowingAd(); ++second) {
            ads.TryShowInterstitial("test");
            Game.Wait(1);
        }
        return ads.IsShowingAd();
    };
    ASSERT_TRUE(offerInterstitial());
    Settle();
    OpenShop();
    Buy("no_ads");
    Game.Tap("ConfirmPurchase");
    Settle();
    EXPECT_FALSE(offerInterstitial());
    Launch();
    EXPECT_FALSE(offerInterstitial());
}

TEST_F(ShopTest, WhatTheStoreSaysIsOwnedIsRestoredOnceAndBoostersWaitForTheirTutorial) {
    Data().BoostersTutorialState = BoostersTutorialStep::None;
    Game.Quit();
    // The ledger is written between quitting and starting, so the next start finds a purchase that
    // the game has no record of.
    WriteFile("store_ledger.json", R"(["valdrune.no_ads_bundle"])");
    Launch();
    Game.Wait(1);
    EXPECT_FALSE(Common::Ads::AdManager::Instance().Parameters.EnableInterstitials());
    EXPECT_EQ(Balance(Gems), 0);
    // The end of the interstitials takes effect at once; the gems wait together with the boosters
    // as a promise in this file.
    EXPECT_THAT(ReadFile("promised_rewards_data.json"), HasSubstr("no_ads_bundle"));

    Launch();
    Data().BoostersTutorialState = BoostersTutorialStep::BattleStarted;
    // Both starts must show the same amounts: the promise is paid at the first and not again at
    // the second.
    for (int start = 0; start < 2; ++start) {
        Game.Wait(3);
        EXPECT_EQ(Balance(Gems), 500);
        EXPECT_EQ(Boosters(), 15u);
        Launch();
    }
}

TEST_F(ShopTest, AProductThatWouldTakePaymentAndNotGrantAllIsRefused) {
    const auto load = [](std::string_view rewards) {
        Shops::Product product;
        FromJson(product, fmt::format(R"({{"_id":"odd","_price":{{"_type":"Free"}},"_rewards":[{}]}})", rewards),
                 "test", Reading::Config);
    };
    const std::string gems = R"({"_rewardType":"Currency","_currency":"Gems","_value":1})";
    EXPECT_NO_THROW(load(gems));
    // No reward at all and the same reward twice are both refused, and the message names the
    // product.
    for (const std::string& rewards : {std::string(), gems + "," + gems})
        EXPECT_THAT([&] { load(rewards); }, testing::ThrowsMessage<std::exception>(HasSubstr("odd"))) << rewards;
}

TEST_F(ShopTest, ARewardForTimeOnlineIsSavedAtItsClaimAndComesBackWithTheNextPeriod) {
    const auto claim = [this] {
        Play("tap OpenOnlineRewards\nwait 1");
        const bool isOffered = Game.IsOnScreen("After3/Claim");
        if (isOffered)
            Play("tap After3/Claim\nwait 3");
        return isOffered;
    };
    const BigInteger expected = Balance(Cash) + MergeManager::Instance().GetCurrentPartPrice() * 3;
    Game.Wait(181);
    ASSERT_TRUE(claim());
    EXPECT_EQ(Balance(Cash), expected);
    EXPECT_THAT(ReadFile("online_rewards_data.json"), HasSubstr("true"));

    Launch(60);
    EXPECT_FALSE(claim());
    // A day back and right again: the period neither starts again nor ends.
    Launch(-24 * 3600);
    EXPECT_FALSE(claim());
    EXPECT_THAT(ReadFile("online_rewards_data.json"), HasSubstr("true"));
    Launch(24 * 3600);
    EXPECT_FALSE(claim());
    EXPECT_THAT(ReadFile("online_rewards_data.json"), HasSubstr("true")) << "nothing claimed is offered again";
    // Another day later the period is over, but the time played is back at zero, so the reward is
    // offered again after another 181 seconds.
    Launch(24 * 3600);
    EXPECT_FALSE(claim()) << "the time played starts again too";
    Launch();
    Game.Wait(181);
    EXPECT_TRUE(claim());
}

TEST_F(ShopTest, TheTimerOfRewardsForTimeOnlineShowsThePeriodEndAtItsLastTickAndAWholePeriodAtAStartAfterIt) {
    Configure = [] { ConfigManager::Master()._configOnlineRewards.Edit()._progressResetDelayInMinutes = 2; };
    const std::string timer = Localize(OnlineTimerToResetLocKey) + ": ";
    const auto left = [&](int minutes) { return timer + LocalizeTimeToShort(0, minutes); };
    const auto shown = [&] {
        for (const Label* label : Scene::Instance().FindAll<Label>())
            if (label->PlainText().starts_with(timer))
                return label->PlainText();
        return std::string("(none)");
    };
    Launch(3 * 3600);
    Play("tap OpenOnlineRewards");
    EXPECT_THAT(shown(), testing::AnyOf(left(2), left(1))) << "the period ended while the game was closed";

    // Two minutes and then some: the last tick shows none left, the next the new period.
    std::vector<std::string> seen;
    // Looks four times a second for 130 seconds, a little more than one period, and notes a text
    // when it differs from the last.
    for (int quarter = 0; quarter < 130 * 4; ++quarter) {
        Game.Wait(0.25f);
        if (const std::string text = shown(); seen.empty() || seen.back() != text)
            seen.push_back(text);
    }
    // Whether the whole two minutes still show when the sampling starts depends on the time
    // already spent, so that entry is dropped.
    if (seen.front() == left(2))
        seen.erase(seen.begin());
    EXPECT_THAT(seen, ElementsAre(left(1), left(0), left(1)));
}

TEST_F(ShopTest, TimeOnlineIsSavedAtHomeAndEveryFewSecondsSoThatAKillLosesLittle) {
    const auto saved = [this] {
        const std::string file = ReadFile("online_rewards_data.json");
        std::smatch timer;
        return std::regex_search(file, timer, std::regex(R"("Timer": *(\d+))")) ? std::stoi(timer[1]) : -1;
    };
    Game.Wait(4);
    OpenShop();
    Play("tap MergeTab\nwait 1");
    const int atHome = saved();
    EXPECT_GE(atHome, 4);
    Game.Wait(25);
    // With nothing done for 25 seconds, at most 10 of them may be unsaved, and no more may be
    // counted than have passed.
    EXPECT_GE(saved(), atHome + 15);
    EXPECT_LE(saved(), atHome + 25);
}

} // namespace QuorvexGames::Testing
