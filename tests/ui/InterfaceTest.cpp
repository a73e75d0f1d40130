/*
 * Plays the shared interface in the running game: currency counters, settings, tabs, the highlight
 * mask, banners and the rating window. Tests act through taps or through the managers, let frames
 * pass, and then read the windows, the saved data or the log. The waits matter, since counters,
 * popups and banners need time and a check made too early would see them half done.
 */
#include "core/bus/EventManager.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/tween/Animator.h"
#include "platform/LocalServices.h"
#include "support/game/MatchTest.h"
#include "ui/navigation/NavigationService.h"
#include "ui/tutorial/UIHighlightMask.h"
#include "ui/tweens/TweenManager.h"
#include "ui/windows/CurrencyGroup.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {

namespace {

using testing::HasSubstr;

class InterfaceTest : public MatchTest {
protected:
    static UIManager& Ui() { return UIManager::Instance(); }
    static BigInteger Balance(MoneyType currency) { return DataManager::Instance().GetTreasury().Get(currency); }
    static NavigationService& Tabs() { return ServicesProcessor::Instance().Get<NavigationService>(); }
    static bool Shows(WindowType type) { return Ui().GetWindow(type)->IsVisible(); }
};

TEST_F(InterfaceTest, ACounterCutShortByAQuitCreditsTheRestOnceAtTheNextStart) {
    // The amount is too large for 64 bits and ends in 1, so a counter that went through a
    // floating-point number would lose that 1.
    const BigInteger before = Balance(MoneyType::Gems), reward = BigInteger::Parse("100000000000000000000001");
    Ui().AddCurrency(MoneyType::Gems, reward);
    Ui().AddCurrency(MoneyType::Gems, 9);
    Game.Until([&] { return Balance(MoneyType::Gems) > before; }, 3, "the counter");
    // Makes sure that the quit really comes in the middle of the count, with part of the reward
    // still to be credited.
    ASSERT_LT(Balance(MoneyType::Gems), reward);

    // The first start credits the rest, and the second shows that it is not credited again.
    for (int start = 0; start < 2; ++start) {
        Launch();
        EXPECT_EQ(Balance(MoneyType::Gems), before + reward + 9);
    }
}

TEST_F(InterfaceTest, EveryCurrencyIsCreditedExactlyAndCallsBack) {
    for (const MoneyType currency : {MoneyType::Gems, MoneyType::TalentPoints}) {
        bool isDone = false;
        Ui().AddCurrency(currency, 1234, [&] { isDone = true; });
        Game.Until([&] { return isDone; }, 3, "the callback");
        EXPECT_EQ(Balance(currency), 1234);
    }
    EXPECT_EQ(Ui()._currencyGroup->GemsLabel->Text(), "1.2k");
    EXPECT_EQ(DataManager::Instance().TempSmoothAddingGems.Get(), 0);
}

TEST_F(InterfaceTest, TheSettingsPauseBlockInputWhileTheyPopInAndKeepTheirSwitches) {
    // Music is tapped while the window still pops in, so the tap is swallowed and the state stays
    // 1. The same kind of tap works after half a second, although the time scale is 0 by then.
    Play("tap OpenSettings\ntap Music");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(DataManager::Instance().MusicState, 1);
    Play("tap Vibration");
    EXPECT_EQ(DataManager::Instance().VibrationState, 1) << "a desktop cannot vibrate";
    EXPECT_THAT(TextOf("Version"), testing::MatchesRegex(R"(v[0-9]+\.[0-9]+\.[0-9]+ - .+)"));

    Play("wait 0.5\ntap Sound\ntap Close\nwait 0.5");
    // With haptics available the same switch now works. The launch below then shows that both
    // switches were saved.
    Platform::LocalServices::Instance().Haptics.Available = true;
    Play("tap OpenSettings\nwait 0.5\ntap Vibration\ntap Close");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Ui().CurrentWindow(), WindowType::MergeScreen);
    Launch();
    EXPECT_EQ(DataManager::Instance().SoundState, 0);
    EXPECT_EQ(DataManager::Instance().VibrationState, 0);
}

TEST_F(InterfaceTest, TabsAreLockedUntilTheirRewardAndAnUnknownSavedOneIsSkipped) {
    Game.Quit();
    WriteFile("navigation_data.json", R"({"_activeTabs":[200,12345,350]})");
    Launch();
    EXPECT_EQ(Logged.Count("The saved tab 12345 is unknown"), 1);

    Play("tap HangarTab");
    EXPECT_EQ(Ui().CurrentWindow(), WindowType::MergeScreen);
    // The reward adds 210 at the end of the list. The unknown 12345 is skipped by the game but
    // stays in the file, so saving does not lose it.
    Tabs().UpdateNavigationTabsStatus(std::array{Reward{._rewardType = RewardType::Skin}});
    Game.Step(2);
    EXPECT_EQ(ReadFile("navigation_data.json"), R"({"_activeTabs":[200,12345,350,210]})");

    // Close leaves the leaderboard itself open, and only a second tap on its tab leads back to the
    // merge screen.
    Play("tap LeaderboardTab\nwait 0.5\ntap Close\nwait 0.2");
    EXPECT_TRUE(Shows(WindowType::LeaderBoard) && !Shows(WindowType::MergeScreen));
    Play("tap LeaderboardTab");
    EXPECT_TRUE(Shows(WindowType::MergeScreen) && !Shows(WindowType::LeaderBoard));
}

TEST_F(InterfaceTest, TheMaskLetsOnlyItsTargetBeTouched) {
    Ui()._highlightMask->Highlight(Ui()._currencyGroup->SettingsButton->GetRect());
    Game.Step();
    // The comparison works both ways: the target must be pressable, and nothing else on the screen
    // may be.
    for (const ScreenItem& item : Canvases::Instance().Describe())
        EXPECT_EQ(item.IsPressable, item.IsControl && item.Object->Name == "OpenSettings") << item.Object->Path();
}

TEST_F(InterfaceTest, BannersQueuedDuringOneArePlayedAfterItEachOnce) {
    GameObject& panel = Ui().AddChild("Banner");
    const AchievementBanner banner{panel.AddComponent<Label>(), panel.CreateChild("Text").AddComponent<Label>(),
                                   panel.AddComponent<Animator>().AddState("Idle")};
    TweenManager& tweens = TweenManager::Instance();
    for (const char* title : {"banner one", "banner two", "banner three"}) {
        tweens.AddAchievementsIntroduceTween(banner, "show", title, "", 1);
        tweens.PlayAchievementsIntroduceSequence();
        Game.Wait(0.3f);
    }
    // The text searched for fits the second and third banner but not the first. Both are queued
    // while the first one plays, so neither may show up yet, and later each must do so once.
    EXPECT_EQ(Logged.Count("banner t"), 0);
    Game.Wait(5);
    EXPECT_EQ(Logged.Count("banner t"), 2);
}

TEST_F(InterfaceTest, RatingIsAskedAfterAWinAgainAfterTheDelayAndNeverAfterAGoodOne) {
    int storePages = 0;
    Platform::LocalServices::Instance().Links.Opened.Subscribe(&Owner, [&] { ++storePages; });
    // These two values stand for a player far enough along to be asked, which leaves the place in
    // the match and the time since the last question to decide.
    DataManager::Instance().FirstMatchAfterTutorial = 1;
    DataManager::Instance().Get<GameDataContainer>()->SetPlayedMatches(50);
    const auto comeHome = [this](int place) {
        // The place has to be known before the return home, where the question is decided.
        Match().OnMatchEnd.Raise(place);
        EventManager::Instance().Event(Message::Home);
        Game.Wait(0.5f);
        return Shows(WindowType::RateUs);
    };
    EXPECT_FALSE(comeHome(2));
    ASSERT_TRUE(comeHome(1));

    // Two stars start a delayed close, but the window is closed by hand first. When the delay runs
    // out, the leaderboard opened meanwhile must stay.
    Play("tap Star2\ntap Close\ntap OpenSettings\nwait 0.5\ntap Close\ntap LeaderboardTab\nwait 2");
    EXPECT_TRUE(Shows(WindowType::LeaderBoard)) << "the delayed close must not follow the manual one";
    EXPECT_FALSE(comeHome(1));

    // Only the wall clock is moved, by more than a day, so the question may come again without any
    // waiting.
    Game.WallNow += std::chrono::hours(25);
    ASSERT_TRUE(comeHome(1));
    // Five stars open the store page once and end the questions for good, so another 25 hours
    // later a win no longer brings the window up.
    Play("tap Star5\nwait 2");
    Game.WallNow += std::chrono::hours(25);
    EXPECT_FALSE(comeHome(1));
    EXPECT_EQ(storePages, 1);
    EXPECT_THAT(Events("rate_us"),
                testing::ElementsAre(HasSubstr(R"("rate_result":2)"), HasSubstr(R"("rate_result":5)")));
}

} // namespace

} // namespace QuorvexGames::Testing
