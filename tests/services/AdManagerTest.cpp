/*
 * Tests how the ad manager decides when an ad may show and which single result each ad ends in,
 * with a local mediation in place of an ad network. Tests adjust Settings first, then call Boot,
 * which builds the manager and runs it until ads are loaded. After that, Step and StepSeconds move
 * time on, and results are gathered in Results in the order of their arrival. The last tests also
 * cover a missing user id and the events sent to analytics.
 */
#include "services/ads/AdManager.h"

#include "data/GameDataContainer.h"
#include "services/ads/AdsParameters.h"
#include "services/ads/ConfigAdSettings.h"
#include "services/analytics/AdAnalytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/game/ServicesTest.h"

namespace QuorvexGames::Testing {
namespace {

using namespace Common::Ads;
using namespace testing;

class AdManagerTest : public ServicesTest {
protected:
    // The entry keeps its default platform, which has to match the Android the tests run as; with
    // another platform no ad units are found.
    AdManagerTest() { Settings.platformAdIds = {{.AdIds = {.BidderAppID = "app"}}}; }

    /// Runs until the ads have loaded, and spends the request that never counts.
    void Boot() {
        Step();
        Ads.emplace(Settings, Switches);
        Ads->OnInterstitialNotAvailable.Subscribe(&Owner, [this] { ++NotAvailableCount; });
        Ads->InterstitialShown.Subscribe(&Owner, [this](auto&, AdStatuses status) { Results.push_back(status); });
        Step(10);
        // The very first request of a run is left out of the count rule. Spending it here lets
        // each test count its own requests from 1.
        Ads->TryShowInterstitial("first");
    }

    // Reports whether an ad is on the screen, so it also returns true for one that is still
    // running. Call FinishAd first if the answer should be about this request.
    bool Request() {
        Ads->TryShowInterstitial("match_end");
        return Mediation.IsShowing();
    }

    void ShowRewarded() {
        Ads->ShowRewarded("match_reward", [this](AdStatuses status) { Results.push_back(status); });
    }

    // The quarter of a second beyond the ad's length leaves time for the result, which comes a few
    // steps after closing.
    void FinishAd() { StepSeconds(Mediation.AdSeconds + 0.25f); }

    Platform::LocalAdMediation& Mediation = Local.Ads;
    ConfigAdSettings Settings;
    AdsParameters Switches;
    // Declared after Settings and Switches and therefore destroyed before them, since the switches
    // still take effect when changed after construction.
    std::optional<AdManager> Ads;
    std::vector<AdStatuses> Results;
    int NotAvailableCount = 0;
};

TEST_F(AdManagerTest, TheTimerRuleWaitsForTheFirstIntervalAndThenTheRegularOne) {
    Boot();
    StepSeconds(119.5f);
    EXPECT_FALSE(Request());
    // Five seconds at time scale 0 must not count toward the first interval. Only the 0.5 added to
    // the 119.5 completes the 120 seconds.
    Time::SetScale(0);
    StepSeconds(5);
    EXPECT_FALSE(Request());
    Time::SetScale(1);
    StepSeconds(0.5f);
    EXPECT_TRUE(Request());

    // The regular interval of 60 seconds runs from the start of the last interstitial, with its
    // playing time included: 59.9 is too early, 60.1 is enough.
    StepSeconds(59.9f);
    EXPECT_THAT(Results, ElementsAre(AdStatuses::Watched));
    EXPECT_FALSE(Request());
    StepSeconds(0.2f);
    EXPECT_TRUE(Request());
}

TEST_F(AdManagerTest, TheCountRuleShowsEveryThirdRequestButNotCountingTheFirstOfTheRun) {
    Settings.interstitialAdShowType = InterstitialAdShowType::GameplayLaunchCount;
    Boot();
    std::vector<bool> shown;
    // Requests 3 and 6 show an ad. Had the request in Boot been counted, it would have been 2 and
    // 5.
    for (int i = 0; i < 6; ++i) {
        shown.push_back(Request());
        FinishAd();
    }
    EXPECT_THAT(shown, ElementsAre(false, false, true, false, false, true));
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedAfterDoublingDelaysAndReportedSparingly) {
    Settings.interstitialAdShowType = InterstitialAdShowType::GameplayLaunchCount;
    Mediation.FailsToLoad = true;
    std::vector<int> failures;
    Mediation.Rewarded.LoadFailed.Subscribe(&Owner, [&] { failures.push_back(int(Time::Now())); });
    Boot();
    for (int second = 0; second < 59; ++second) {
        StepSeconds(1);
        EXPECT_FALSE(Request());
    }
    // The delays are 2, 4, 8 and 16 seconds; the next try, 32 seconds later, falls at 62, after
    // the loop has ended.
    EXPECT_THAT(failures, ElementsAre(0, 2, 6, 14, 30));
    // The loop made 59 requests without an ad, but the missing interstitial is announced once.
    EXPECT_EQ(NotAvailableCount, 1);
    ShowRewarded();
    EXPECT_THAT(Results, ElementsAre(AdStatuses::NotAvailable));

    Mediation.FailsToLoad = false;
    // Carries the clock past second 62, when the waiting retry runs and now succeeds.
    StepSeconds(4);
    ASSERT_TRUE(Ads->IsRewardedAvailable());
    Mediation.FailsToLoad = true;
    failures.clear();
    ShowRewarded();
    StepSeconds(6);
    // Without the reset the next delay would be at least 32 seconds, and six seconds would have
    // room for one failure at most.
    EXPECT_THAT(failures, SizeIs(2)) << "a success starts the delays afresh";
}

TEST_F(AdManagerTest, ARewardedAdEndsInOneResult) {
    Boot();
    // The reward may arrive shortly after the ad closes. Two steps later it still turns the result
    // into Watched; five steps later the ad has already been settled as Canceled and the late
    // reward changes nothing.
    const std::pair<Action, AdStatuses> cases[] = {
        {[] {}, AdStatuses::Watched},
        {[&] { Mediation.Rewarded.Clicked.Raise(); }, AdStatuses::Clicked},
        {[&] { Mediation.Close(); }, AdStatuses::Canceled},
        {[&] { Mediation.Close(), Step(2), Mediation.Rewarded.RewardEarned.Raise(); }, AdStatuses::Watched},
        {[&] { Mediation.Close(), Step(5), Mediation.Rewarded.RewardEarned.Raise(); }, AdStatuses::Canceled},
    };
    for (const auto& [during, result] : cases) {
        Results.clear();
        ShowRewarded();
        Step(30);
        EXPECT_TRUE(Ads->IsShowingAd());
        EXPECT_FALSE(Ads->IsRewardedAvailable());
        during();
        FinishAd();
        EXPECT_THAT(Results, ElementsAre(result));
        EXPECT_FALSE(Ads->IsShowingAd());
    }

    Results.clear();
    Mediation.FailsToDisplay = true;
    ShowRewarded();
    // A failed display is not answered at once: three steps bring no result, the fourth brings
    // Failed.
    Step(3);
    EXPECT_THAT(Results, IsEmpty());
    Step();
    EXPECT_THAT(Results, ElementsAre(AdStatuses::Failed));
}

TEST_F(AdManagerTest, ACallbackThatThrowsDoesNotSpoilTheNextAd) {
    Boot();
    Ads->ShowRewarded("offline_income", [](bool) { Fail("the window is gone"); });
    FinishAd();
    // The exception is caught and logged once, and the manager still ends the ad, so the next one
    // can be shown and answered.
    EXPECT_THAT(Logged.Take(LogLevel::Exception), SizeIs(1));
    ShowRewarded();
    FinishAd();
    EXPECT_THAT(Results, ElementsAre(AdStatuses::Watched));
}

TEST_F(AdManagerTest, ARewardedAdBlocksInterstitialsForOnePeriodFromItsStart) {
    Settings.interstitialAdShowType = InterstitialAdShowType::GameplayLaunchCount;
    // A frequency of 1 lets the count rule pass every request, so only the period after the
    // rewarded ad can refuse one.
    Settings.interstitialCountFrequency = 1;
    Boot();
    ShowRewarded();
    StepSeconds(59.9f);
    EXPECT_FALSE(Request());
    StepSeconds(0.2f);
    EXPECT_TRUE(Request());
}

TEST_F(AdManagerTest, ARewardedAdRightAfterAnInterstitialLosesNeitherResult) {
    Settings.interstitialAdShowType = InterstitialAdShowType::GameplayLaunchCount;
    Settings.interstitialCountFrequency = 1;
    Boot();
    ASSERT_TRUE(Request());
    Mediation.Close();
    // Two steps are too few for the interstitial's result, so the rewarded ad starts while it is
    // still outstanding. Both have to arrive, each with its own status and in the order of the
    // ads. An interstitial closed early counts as Watched.
    Step(2);
    ShowRewarded();
    Mediation.Close();
    FinishAd();
    EXPECT_THAT(Results, ElementsAre(AdStatuses::Watched, AdStatuses::Canceled));
    EXPECT_FALSE(Ads->IsShowingAd());
}

TEST_F(AdManagerTest, TheSwitchesAreIndependent) {
    Settings.interstitialAdShowType = InterstitialAdShowType::GameplayLaunchCount;
    Settings.interstitialCountFrequency = 1;
    Boot();
    Ads->SetBanner(true);
    StepSeconds(0.6f);
    EXPECT_TRUE(Mediation.IsBannerVisible()) << "although nobody bid";

    Switches.SetEnableInterstitials(false);
    // Turning off interstitials takes the banner away as well, even when it is asked for again,
    // while rewarded ads stay available.
    Ads->SetBanner(true);
    EXPECT_FALSE(Mediation.IsBannerVisible());
    EXPECT_FALSE(Request());
    EXPECT_TRUE(Ads->IsRewardedAvailable());

    Switches.SetEnableRewarded(false);
    ShowRewarded();
    // With rewarded ads switched off the request is answered as Watched without any ad, so the
    // player gets the reward at once.
    EXPECT_THAT(Results, ElementsAre(AdStatuses::Watched));
    EXPECT_FALSE(Ads->IsShowingAd());
}

TEST_F(AdManagerTest, NothingLoadsUntilTheUserIdComesAtTheSecondAttempt) {
    Local.Identity.Answers = Platform::Answer::Never;
    Local.Bidding.Throws = true;
    Boot();
    StepSeconds(9);
    // The provider would answer from now on, but the first attempt is still waiting for its own
    // answer. The id comes with the second attempt, within the next two seconds, and only then do
    // ads load.
    Local.Identity.Answers = Platform::Answer::Succeed;
    Step(10);
    EXPECT_FALSE(Ads->IsRewardedAvailable());
    StepSeconds(2);
    EXPECT_TRUE(Ads->IsRewardedAvailable());
    EXPECT_EQ(Mediation.UserId(), Local.Identity.Id());
    Ads->SetBanner(true);
    EXPECT_TRUE(Mediation.IsBannerVisible()) << "although the bid request threw";
}

TEST_F(AdManagerTest, WithoutAnIdOrAdUnitsEveryRequestIsAnsweredAsUnavailable) {
    Local.Identity.Answers = Platform::Answer::Fail;
    Settings.platformAdIds.front().Platform = RuntimePlatform::IPhone;
    Boot();
    StepSeconds(6);
    // Both failed attempts are gathered in one error, each on a numbered line.
    EXPECT_THAT(Logged.Take(LogLevel::Error),
                ElementsAre(AllOf(HasSubstr("after 2 attempts"), HasSubstr("\n(2) The provider"))));
    EXPECT_EQ(Logged.Count("AdIds not found for Android"), 1);
    Ads->Activate();
    // More than the first interval of 120 seconds, so the timer is not what refuses the request.
    StepSeconds(121);
    EXPECT_FALSE(Request());
    ShowRewarded();
    EXPECT_THAT(Results, ElementsAre(AdStatuses::NotAvailable));
}

TEST_F(AdManagerTest, AnAdReachesAllThreeSinksUnlessItsRevenueIsUnknown) {
    // No reachability becomes "connection":0 in the events below, and the country of the locale
    // becomes the location of the purchase.
    Local.Device.ForcedReachability = false;
    Local.Device.CurrentLocale = {"fr", "FR"};
    Local.ProductAnalytics.SetUserConsent(true);
    Local.AppAnalytics.SetUserConsent(true);
    Local.Attribution.SetUserConsent(true);
    Boot();
    GameDataContainer statistics;
    statistics.SetGameMode(GameMode::TeamDeathMatch);
    statistics.SetLevelArena("meadow");
    const Common::Analytics::AdAnalytics routes(*Ads, Add<Common::Analytics::AnalyticsManager>(), statistics);
    Mediation.Revenue = 0.25;
    ShowRewarded();
    FinishAd();

    // These two pieces are common to the three events of an ad. Only the result between them
    // differs, and the watch event adds the state of the game at its end.
    const std::string ad = R"("parameters":{"ad_type":"rewarded","result":)";
    const std::string place = R"(,"connection":0,"placement":"match_reward")";
    EXPECT_THAT(EventsIn(Local.ProductAnalytics.Events),
                ElementsAre(StartsWith(R"("session_start")"),
                            R"("video_ads_available",)" + ad + R"("success")" + place + "}}",
                            R"("video_ads_started",)" + ad + R"("start")" + place + "}}",
                            R"("video_ads_watch",)" + ad + R"("watched")" + place +
                                R"(,"level_number":1,"game_mode":"team_death_match","level_arena":"meadow",)"
                                R"("boosters":0,"skin":0,"bp_level":0}})"));

    // A negative revenue means that it is unknown. The two sinks checked after this ad therefore
    // still hold just the entries of the first one, worth 0.25.
    Mediation.Revenue = -1;
    ShowRewarded();
    FinishAd();
    EXPECT_THAT(EventsIn(Local.AppAnalytics.Events),
                ElementsAre(AllOf(StartsWith(R"("ad_impression")"), HasSubstr(R"("value":0.25,"currency":"USD")")),
                            AllOf(StartsWith(R"("purchase")"), HasSubstr(R"("location":"FR")"))));
    EXPECT_THAT(EventsIn(Local.Attribution.Events), ElementsAre(HasSubstr(R"("revenue":0.25)")));
}

} // namespace
} // namespace QuorvexGames::Testing
