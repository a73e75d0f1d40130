/*
 * Drives the battle pass through a running game and compares what the screen shows with the stored
 * state. A test writes the experience straight into DataManager or earns it in a match, goes home,
 * acts by scripted taps and then reads item states, balances and analytics events. Launch starts
 * the game again from its save files, which is how the tests prove that a reward is neither lost
 * nor paid twice. Waits in the scripts matter, because several checks fall in the middle of an
 * animation or between a claim and its popup closing.
 */
#include "boosters/BoosterManager.h"
#include "boosters/inventory/BoostersCache.h"
#include "core/bus/EventManager.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/UnlockedGameModes.h"
#include "data/currencies/Treasury.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/skins/SkinManager.h"
#include "match/arenas/LevelManager.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/battle_pass/BattlePassRewardClaimPopup.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"
#include "progression/leaderboard/RatingManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "support/game/MatchTest.h"
#include "talents/TalentsService.h"
#include "ui/navigation/NavigationDataModel.h"
#include "ui/windows/UIManager.h"

#include <regex>

namespace QuorvexGames::Testing {

namespace {

Reward Money(MoneyType currency, std::uint32_t amount) {
    return {._rewardType = RewardType::Currency, ._currency = currency, ._value = amount};
}

class BattlePassTest : public MatchTest {
protected:
    static BattlePassManager& Pass() { return BattlePassManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }
    static BigInteger Balance(MoneyType currency) { return Data().GetTreasury().Get(currency); }
    // Items count from 0, and the result is the total experience that reaches the item, not the
    // step from the item before. The index is not checked.
    static int Target(int item) { return Pass().TargetExperienceLevels[item]; }
    static std::uint32_t FirstPrize() { return Pass().Items()[0]->Rewards()[0].Value(); }
    static bool IsTutorialActive() { return Pass().GetBattlePassTutorial().IsActive(); }
    static void GoHome() { EventManager::Instance().Event(Message::Home); }

    void SetUp() override {
        MatchTest::SetUp();
        Data().BoostersTutorialState = BoostersTutorialStep::WindowClosed; // No other tutorial starts from here.
    }

    // Writes the experience directly, past the limits that AddPlayerExperience applies, so a test
    // can reach any item in one step, even the last.
    void OpenWithExperience(int experience) {
        Data().Experience = experience;
        GoHome();
        Play("wait 0.5\ntap OpenBattlePass\nwait 0.5");
    }

    // A gain of 0 still lifts a player without experience to the first target, so exactly one item
    // is reached. With the tutorial state back at 0, the return home is then what brings the
    // tutorial up.
    void FinishFirstMatch() {
        Data().BattlePassTutorialState = 0;
        Pass().AddPlayerExperience(0); // The least gain: the replay keeps the item locked to its very end.
        GoHome();
        Game.Wait(0.6f);
    }
};

} // namespace

TEST_F(BattlePassTest, GainsStayWithinTheirLimits) {
    const int last = Pass().TargetExperienceLevels.back();
    // The first gain from 0 reaches at least the first item and stops 100 short of the second,
    // however large it is. Later gains are added in full up to the last target; INT_MAX on top of
    // Target(0) would overflow a plain int sum, so the limit has to be applied without forming it.
    const struct {
        int From, Gain, To;
    } cases[] = {{0, 0, Target(0)},
                 {0, 100'000, Target(1) - 100},
                 {Target(0), 700, Target(0) + 700},
                 {Target(0), INT_MAX, last},
                 {last, 500, last}};
    for (const auto [from, gain, to] : cases) {
        Data().Experience = from;
        Pass().AddPlayerExperience(gain);
        EXPECT_EQ(Data().Experience, to) << from << " + " << gain;
        // AddedExperience reports what was really applied, not what was asked for: a gain of 0
        // from 0 gives Target(0), and 500 on a full track gives 0.
        EXPECT_EQ(Pass().AddedExperience, to - from);
    }

    Pass().TargetExperienceLevels.back() = 0; // An item without a target.
    Data().Experience = Target(0);
    Pass().AddPlayerExperience(300);
    // Taken as a cap, the final 0 would swallow the gain or even turn it negative, so it must not
    // limit anything and all 300 points count.
    EXPECT_EQ(Pass().AddedExperience, 300);
}

TEST_F(BattlePassTest, AMatchsKillsRaiseEachLevelOnceThoughTheGainIsShownTwice) {
    // The match is worth 200 points here, so starting 100 short carries the player across the
    // second target and 100 beyond it.
    Data().Experience = Target(1) - 100;
    GoHome();
    EnterQuietMatch(GameMode::DeathMatch);
    Kill(Foe(0), Me());
    Kill(Foe(1), Me());
    Match().MatchEnd();
    AwaitResult();
    EXPECT_EQ(Data().Experience, Target(1) + 100);

    GoHome();
    Game.Wait(2);
    EXPECT_EQ(TextOf("OpenBattlePass/Face/Bar/Progress"), "CLAIM YOUR REWARD");
    Play("tap OpenBattlePass");
    // The experience is already past Target(1), but the item stays locked on the screen until the
    // replay reaches it. Stored progress and shown progress differ on purpose at this point.
    EXPECT_EQ(Pass().Items()[1]->State(), BattlePassItemState::Locked);
    Launch(); // Closed in the middle of the replay.
    EXPECT_EQ(Pass().Items()[1]->State(), BattlePassItemState::Unlocked);
    EXPECT_EQ(Data().Get<GameDataContainer>()->BattlePassLevel(), 2);
    // Two levels reached make two events; the replay that the launch cut off must not report a
    // level again.
    EXPECT_EQ(Events("battlepass").size(), 2u);
}

TEST_F(BattlePassTest, TheWholeTrackPaysOnceWhateverIsPressedOrRestarted) {
    OpenWithExperience(Pass().TargetExperienceLevels.back());
    // Skins and the income level may start above zero, so they are counted from a baseline taken
    // before the first claim. The balances are compared with the bare sums further down, which
    // relies on a player who starts with none of these currencies.
    std::size_t skins = SkinManager::Instance().UnlockedSkins().size();
    const int incomeLevel = Data().IncomeLevel;
    std::map<MoneyType, BigInteger> money;
    std::map<RewardType, int> amounts;
    for (const auto& item : Pass().Items())
        for (const Reward& reward : item->Rewards()) {
            // Amounts add up the values of a reward type, while a skin counts as one whatever its
            // value is.
            amounts[reward._rewardType] += int(reward.Value());
            skins += reward._rewardType == RewardType::Skin;
            if (reward.IsCurrency())
                money[reward._currency] += BattlePassManager::GetCurrencyValue(reward);
        }
    // The expected totals are fixed before the first claim, so calling this again after more
    // claims or a launch fails if anything was paid a second time.
    const auto expectPaidOnce = [&] {
        for (const auto& [currency, amount] : money)
            EXPECT_EQ(Balance(currency), amount);
        int boosters = 0;
        for (const BoosterStash* stash : BoosterManager::Instance().BoostersSaveDataContainer().GetEntries())
            boosters += int(stash->Amount());
        EXPECT_EQ(boosters, amounts[RewardType::Booster]);
        EXPECT_EQ(SkinManager::Instance().UnlockedSkins().size(), skins);
        EXPECT_EQ(Data().IncomeLevel, incomeLevel + amounts[RewardType::IncomeUpgrade]);
        // A robot part lies either in a merge cell or in the count of extra parts, so only the sum
        // of both shows that none got lost.
        EXPECT_EQ(int(MergeManager::Instance().GetCellsWithPart().size()) + Data().ExtraRobotPartsAmount,
                  amounts[RewardType::RobotPart]);
        EXPECT_TRUE(Data().Get<UnlockedGameModes>()->IsUnlocked(GameMode::ResourceBrawl));
        EXPECT_EQ(Events("map_unlocked").size(), 2u);
    };

    Play("tap ClaimAll");
    // Everything was claimed by the tap, so neither this call nor the single claim after it may
    // pay, though they bypass the buttons.
    Pass().ClaimAllAvailableBattlePassItems();
    Pass().ClaimSingleBattlePassItem(*Pass().Items()[0]);
    expectPaidOnce();

    Launch(); // With the popup still open.
    Pass().ClaimAllAvailableBattlePassItems();
    expectPaidOnce();
    EXPECT_EQ(TextOf("OpenBattlePass/Face/Bar/Progress"), "MAX");
    for (const WindowType tab :
         {WindowType::Shop, WindowType::BoostersShop, WindowType::Hangar, WindowType::BattlePass})
        EXPECT_TRUE(Data().Get<NavigationDataModel>()->Contains(tab)) << int(tab);

    // Calls the payout directly, without an item, to see that this reward reaches the switches of
    // the ad manager.
    Pass().ClaimReward({._rewardType = RewardType::NoAds});
    EXPECT_FALSE(Common::Ads::AdManager::Instance().Parameters.EnableInterstitials());
}

TEST_F(BattlePassTest, TheHangarTabOpensAtTheStarsThatItsHintNames) {
    Play("wait 0.5\ntap HangarTab\nwait 0.3");
    std::smatch hint;
    const std::string screen = Game.Dump();
    // The group takes the text after the words up to the next space or quote. The target is then
    // found by formatting each one with the same marker and comparing the texts, so the test needs
    // no number of its own.
    ASSERT_TRUE(std::regex_search(screen, hint, std::regex(R"(Battle Pass star ([^\s"]+))"))) << screen;
    const auto item = std::ranges::find_if(Pass().TargetExperienceLevels, [&](int target) {
        return Pass().Config->FillInStars(Pass().Config->StarsMarker, target) == hint[1].str();
    });
    ASSERT_NE(item, Pass().TargetExperienceLevels.end()) << hint[1];
    const int target = *item; // The track is made again at each start.

    // Every item before it is claimed; the talents open the tab too, so they must still be locked.
    const auto claimUpTo = [this](int experience) {
        // Claims persist across the launch, so the calls must go from low to high: target - 1
        // leaves the item itself out of reach, and target adds just that one.
        OpenWithExperience(experience);
        Play("tap ClaimAll");
        Launch();
        Game.Wait(1);
        return Data().Get<NavigationDataModel>()->Contains(WindowType::Hangar);
    };
    EXPECT_FALSE(claimUpTo(target - 1));
    EXPECT_FALSE(ServicesProcessor::Instance().Get<Talents::TalentsService>().IsUnlocked());
    EXPECT_TRUE(claimUpTo(target));
}

TEST_F(BattlePassTest, OnlyAWatchedAdDoublesAClaimAndPaysWhenThePopupCloses) {
    OpenWithExperience(Target(0));
    // Closing the ad after about a second earns nothing, and the popup must still offer the plain
    // collect button.
    Play("tap Item0/Card\nwait 2\ntap RewardClaim/Buttons/Multiply\nwait 1\ntap Close\nwait 1");
    EXPECT_TRUE(Game.IsOnScreen("CollectPlain"));

    Play("wait 3\ntap RewardClaim/Buttons/Multiply\nwait 6\ntap Close\nwait 1.5");
    EXPECT_FALSE(Game.IsOnScreen("CollectPlain"));
    EXPECT_EQ(TextOf("BigRewardTile/Reward/Amount"), std::to_string(2 * FirstPrize()));
    // The single prize is already in the balance while the popup shows the double one; the second
    // half comes on collecting. With a prize of 500 the tile says 1000, the balance 500 and then
    // 1000, and the extra tap on Collect adds nothing.
    EXPECT_EQ(Balance(MoneyType::Cash), FirstPrize());
    Play("tap Collect\ntap Collect\nwait 1");
    EXPECT_EQ(Balance(MoneyType::Cash), 2 * FirstPrize());
}

TEST_F(BattlePassTest, PreviewsTakeTurnsAndSumUpWhatIsAlike) {
    // The two cash rewards of one call merge into 1200, shown as 1.2k. The second call starts
    // while the first is still open, so its 7 gems have to wait until the first popup is
    // collected.
    Owner.Run(Pass().PreviewRewardsAsync({Money(MoneyType::Cash, 500), Money(MoneyType::Cash, 700)}));
    Owner.Run(Pass().PreviewRewardsAsync({Money(MoneyType::Gems, 7)}));
    for (const char* amount : {"1.2k", "7"}) {
        Game.Wait(1.5f);
        EXPECT_EQ(TextOf("BigRewardTile/Reward/Amount"), amount);
        Game.Tap("Collect");
    }
    Game.Wait(1);
    EXPECT_FALSE(UIManager::Instance().Get<BattlePassRewardClaimPopup>()->IsVisible());
}

TEST_F(BattlePassTest, ALockedRowExplainsItselfUntilTheNextTouch) {
    OpenWithExperience(Target(0));
    // The same tap shows the explanation, hides it and shows it again, so a touch on the row while
    // it is open counts as closing it.
    for (const bool isShown : {true, false, true}) {
        Play("tap Item1/Card\nwait 0.3");
        EXPECT_EQ(Game.IsOnScreen("RewardInfo"), isShown);
    }
    EXPECT_TRUE(Pass().AlreadyClaimed().empty());
}

TEST_F(BattlePassTest, TheTutorialRunsOnceAndWaitsForTheReplayedItem) {
    FinishFirstMatch();
    GoHome();
    // The early taps on the card and on ClaimAll come while the item is still being replayed, so
    // the balance must stay at 0. The same card pays once the replay is over.
    Play("tap Battle\ntap OpenBattlePass\nwait 0.7\ntap Item0/Card\nwait 1\ntap ClaimAll");
    EXPECT_EQ(Balance(MoneyType::Cash), 0);
    Play("tap Item0/Card\nwait 1.5");
    EXPECT_FALSE(Game.IsOnScreen("Multiply"));
    Play("tap Collect\nwait 1\ntap BattlePass/Header/Line/Close\nwait 1");

    EXPECT_FALSE(IsTutorialActive());
    EXPECT_EQ(Balance(MoneyType::Cash), FirstPrize());
    const auto steps = Events("tutorial");
    ASSERT_EQ(steps.size(), 4u);
    // Index 3 is the last of the four steps, so the tutorial ends only when the pass window has
    // closed.
    EXPECT_NE(steps[3].find("12_bp_window_closed"), std::string::npos);
    Play("tap BattlePassTab/Open\nwait 0.5");
    EXPECT_EQ(UIManager::Instance().CurrentWindow(), WindowType::BattlePass);
}

TEST_F(BattlePassTest, TheTutorialWaitsForANewMapsPopupAndALeagueRewardWaitsForTheTutorial) {
    LevelManager& levels = LevelManager::Instance();
    // Raises the map level past 1, so that a new map is waiting to be announced when the player
    // comes home.
    while (levels.CurrentMapLevel() == 1)
        levels.UpdateMapData();
    auto& rating = GlobalLeaderboard::RatingManager::Instance();
    // MinCupsToPromote is a total score, not a difference; added to a fresh player's score it is
    // enough for one promotion and its reward.
    rating.AddCups(rating.MinCupsToPromote());
    FinishFirstMatch();

    Play("tap Continue\nwait 0.5\ntap OpenBattlePass\nwait 2\ntap Item0/Card\nwait 1.5\ntap Collect\nwait 1");
    // Claim belongs to the league reward, which can be tapped only after the pass window is closed
    // and the tutorial is over.
    Play("tap BattlePass/Header/Line/Close\nwait 2\ntap Claim");
    EXPECT_FALSE(IsTutorialActive());
    EXPECT_EQ(rating.PendingRewards(), 0);
}

TEST_F(BattlePassTest, TheTutorialResumesAfterAQuitUnlessItsRewardWasClaimed) {
    FinishFirstMatch();
    Launch();
    ASSERT_TRUE(IsTutorialActive());
    // The launch follows the tap on the card without a collect. The prize is already paid by then,
    // so the tutorial counts as done with state 2 and must not start again.
    Play("wait 0.6\ntap OpenBattlePass\nwait 1\ntap Item0/Card");
    Launch();
    EXPECT_FALSE(IsTutorialActive());
    EXPECT_EQ(Data().BattlePassTutorialState, 2);
    EXPECT_EQ(Balance(MoneyType::Cash), FirstPrize());
    EXPECT_TRUE(Events("tutorial").empty());
}

TEST_F(BattlePassTest, ALostExperienceIsRaisedToTheItemsThatTheTrackShowsReached) {
    OpenWithExperience(Target(2));
    Play("tap ClaimAll");
    GoHome();
    Game.Step(3);
    const BigInteger cash = Balance(MoneyType::Cash), gems = Balance(MoneyType::Gems);
    Game.Quit();
    // The backup is emptied too, since otherwise the old experience could be restored from it. The
    // record of the items is kept in another file and survives.
    for (const char* name : {"preferences.json", "backup/preferences.json"})
        WriteFile(name, "{}");
    Launch();
    // Items 0 to 2 are recorded as claimed, so the experience is raised to the target of the
    // highest of them.
    EXPECT_EQ(Data().Experience, Target(2));
    OpenWithExperience(Data().Experience);
    Play("tap ClaimAll");
    GoHome();
    Game.Step(3);
    for (int item = 0; item <= 2; ++item)
        EXPECT_EQ(Pass().Items()[item]->State(), BattlePassItemState::Claimed) << item;
    EXPECT_EQ(Balance(MoneyType::Cash), cash);
    EXPECT_EQ(Balance(MoneyType::Gems), gems);
}

TEST_F(BattlePassTest, ASaveFromALongerTrackIsCutBack) {
    const std::size_t items = Pass().Items().size();
    Game.Quit();
    // Writes three entries too many: a track of 10 items would get 13 zeros. Doubled braces stand
    // for single ones in the format string.
    WriteFile("BattlePassSave.json", fmt::format(R"({{"Data":[{}]}})", fmt::join(std::vector(items + 3, 0), ",")));
    Launch();
    // Every item has an entry, which counts as reached, so the experience goes to the last target;
    // the surplus entries are dropped from the file at the same launch.
    EXPECT_EQ(Data().Experience, Pass().TargetExperienceLevels.back());
    EXPECT_EQ(ReadFile("BattlePassSave.json"),
              fmt::format(R"({{"Data":[{}]}})", fmt::join(std::vector(items, 0), ",")));
}

} // namespace QuorvexGames::Testing
