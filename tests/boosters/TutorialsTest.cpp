/*
 * Plays the boosters tutorial by touch: a test starts from a wiped save, claims the booster in the
 * battle pass, leaves the pass and taps what the hand points at. Targets is the script of that
 * route, and Follow walks a part of it by index, so a test can restart or skip midway.
 * ExpectToBeThrough then fights a battle to prove that nothing stays locked. The last test covers
 * the hint inside a match.
 */
#include "boosters/tutorial/BoostersTutorial.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "support/game/BoostersTest.h"
#include "ui/tutorial/UIHighlightMask.h"

#include <gmock/gmock.h>

namespace QuorvexGames::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A player who has earned the track's first booster, and has not claimed it.
class BoostersTutorialTest : public BoostersTest {
protected:
    /// What the hand points at, in turn.
    static constexpr std::array Targets{"BoostersTab", "Shield/Use", "BoostersShop/Header/Line/Close",
                                        "LowerButtons/Battle"};

    void SetUp() override { StartAfresh(); }

    // The old game is ended before its folder is emptied, and the preferences are written before
    // the launch that reads them; otherwise a round could begin with the progress of the last one.
    void StartAfresh() {
        Game.Quit();
        for (const auto& entry : std::filesystem::directory_iterator(Folder.Path))
            std::filesystem::remove_all(entry);
        WriteFile("preferences.json", R"({"Experience": 700})");
        Launch();
        Game.Wait(1);
    }

    void Claim() {
        Play("tap OpenBattlePass\nwait 1\ntap Item1/Card\nuntil CollectPlain\nwait 2\ntap CollectPlain\nwait 1");
    }
    void LeavePass() { Play("tap BattlePass/Header/Line/Close\nwait 0.6"); }

    /// The mask has to let the touch through to the target.
    void Follow(int from, int to) {
        // The step "to" itself is not played: Follow(2, 4) closes the shop and taps Battle. If
        // "to" is not above "from", nothing is tapped, as in the first two rounds of the restart
        // test.
        for (int step = from; step < to; ++step) {
            ASSERT_TRUE(IsActive()) << Targets[step];
            ASSERT_TRUE(Game.IsOnScreen("TutorialHand")) << Targets[step];
            Game.Tap(Targets[step]);
            Game.Wait(0.6f);
        }
    }

    static bool IsActive() { return BattlePassManager::Instance().GetBoostersTutorial().IsActive(); }

    /// From the mode window or the merge screen: a battle with the shield, to its end.
    void ExpectToBeThrough() {
        EXPECT_FALSE(IsActive());
        EXPECT_FALSE(Match().IsTutorialMaskActive);
        EXPECT_FALSE(UIManager::Instance()._highlightMask->IsActive());
        EXPECT_EQ(Data().BoostersTutorialState.Get(), BoostersTutorialStep::BattleStarted);
        EXPECT_EQ(Data().HangarIntroduceState, 1);
        if (!Game.IsOnScreen("DeathMatch/Foot/Start"))
            Play("tap LowerButtons/Battle\nwait 0.6");

        Match().DebugMatchTime = 9;
        Play("tap DeathMatch/Foot/Start\nuntil Marker/Hint\ntap BoosterButtons/Slot1\nuntil NoThanks 20\nwait 1\n"
             "tap NoThanks\nuntil BoosterSlots/Slot1\nwait 1");
        EXPECT_EQ(Inventory().GetAmount(Shield), 2u);
        EXPECT_EQ(Data().FirstMatchAfterTutorial, 1) << "offline income and rate-us wait for this";
        Play("tap Header/Panel/Gems\nwait 0.5");
        EXPECT_EQ(UIManager::Instance().CurrentWindow(), WindowType::Shop);
    }
};

TEST_F(BoostersTutorialTest, LeadsFromTheClaimToABattleAndAllowsNoDetour) {
    EXPECT_FALSE(Game.IsOnScreen("BoosterSlots/Slot1"));
    Play("tap Header/Panel/Gems\nwait 0.5");
    Claim();
    EXPECT_EQ(Equipped()[0], BoosterType::None) << "the player is to do that";
    LeavePass();
    for (int step = 0; step < std::ssize(Targets); ++step) {
        const WindowType window = UIManager::Instance().CurrentWindow();
        // Touches beside the target must change nothing, nor may a pause or a new screen height
        // (960, 1040, 1120 and 1200 in turn). The window is compared before the right target is
        // tapped.
        for (const char* other : {"OpenSettings", "MergeTab", "LeaderboardTab", "PacksTab", "Slots/Slot1"})
            if (Game.IsOnScreen(other))
                Game.Tap(other);
        Game.Away(30);
        Game.Resize({540, 960 + 80 * step});
        Game.Wait(0.5f);
        EXPECT_EQ(UIManager::Instance().CurrentWindow(), window);
        Follow(step, step + 1);
    }
    ExpectToBeThrough();
    // The first four come from the four taps, the last two from the battle in ExpectToBeThrough,
    // which therefore has to run first. An event sent twice fails this too.
    EXPECT_THAT(Events("tutorial"),
                ElementsAre(HasSubstr("13__boosters_hangar_button_pressed"), HasSubstr("14_boosters_booster_equipped"),
                            HasSubstr("15_boosters_hangar_window_closed"),
                            HasSubstr("16_boosters_battle_button_pressed"), HasSubstr("first_booster_use"),
                            HasSubstr("17_tutorial_completed")));
}

TEST_F(BoostersTutorialTest, ARestartAtAnyStepStrandsNobody) {
    // The signed ssize matters: against the unsigned size(), -1 would become a huge number and the
    // loop would not run at all.
    for (int taps = -1; taps <= std::ssize(Targets); ++taps) {
        SCOPED_TRACE(fmt::format("restarted after {} of its taps", taps));
        StartAfresh();
        Claim();
        if (taps >= 0)
            LeavePass();
        Follow(0, taps);
        Launch(3600);
        Game.Wait(1);
        // The second tap equips the shield. Restarted before it, after -1, 0 or 1 taps, the
        // tutorial begins again at the first target; after it there is nothing left to follow.
        if (taps < 2)
            Follow(0, Targets.size());
        ExpectToBeThrough();
    }
}

TEST_F(BoostersTutorialTest, WaitsForAPopupAndForABoosterThatIsEquippedAlready) {
    Claim();
    Manager().Slots().Equip(Shield); // As after a crash between the two saves.
    LeavePass();
    UIManager::Instance().ToggleWindow(WindowType::Settings, true);
    Play("wait 0.6\ntap Settings/Frame/Close\nwait 0.6");
    // Step 1 would equip the shield, which is done already, so the hand goes from step 0 straight
    // to step 2.
    Follow(0, 1);
    Follow(2, Targets.size());
    ExpectToBeThrough();
}

TEST_F(BoostersTutorialTest, RandomTouchesStrandNobody) {
    Claim();
    LeavePass();
    for (int round = 0; round < 400 && IsActive(); ++round)
        Game.Monkey(1);
    EXPECT_FALSE(IsActive());
    EXPECT_EQ(Equipped()[0], Shield);
}

using BoosterHintTest = BoostersTest;

TEST_F(BoosterHintTest, EndsWithItsMatchAndForGoodWithAnyUse) {
    const float delay = Manager().Config()._delayForBoostersTutorialInMath;
    const auto hintShowsInANewMatch = [&] {
        EnterQuietMatch(GameMode::DeathMatch);
        EXPECT_FALSE(Game.IsOnScreen("Marker/Hint"));
        Game.Wait(delay);
        return Game.IsOnScreen("Slot1/Marker/Hint");
    };
    EXPECT_FALSE(hintShowsInANewMatch()) << "nothing is equipped";
    Play("tap Leave\nwait 0.5\ntap LeaveMatch\nwait 1");

    Manager().UnlockBooster(Shield, 2);
    Manager().UnlockBooster(EMField, 2);
    // A match left without using a booster does not end the hint for good: the next one starts
    // without it and shows it again after the delay.
    Enter(GameMode::DeathMatch);
    Play("wait 3\ntap Leave\nwait 0.5\ntap LeaveMatch");
    ASSERT_TRUE(hintShowsInANewMatch());
    // The hint marks slot 1, but a booster from slot 2 ends it as well, and the relaunch below
    // shows that this is remembered.
    Play("tap BoosterButtons/Slot2\nwait 1");
    EXPECT_FALSE(Game.IsOnScreen("Marker/Hint"));
    EXPECT_THAT(Events("tutorial"), ElementsAre(HasSubstr("first_booster_use")));

    Launch();
    EXPECT_FALSE(hintShowsInANewMatch());
}

} // namespace
} // namespace QuorvexGames::Testing
