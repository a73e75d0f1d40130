/*
 * Drives the talents from the save files to the screen and into a match. A test writes those files
 * while the game is closed, starts it, taps through a scripted run and reads the outcome from the
 * treasury, the saved talents, the logged events or a robot's stats. The first talents form a
 * chain, hp_1 before damage_1 before reload_1, and one that becomes Active opens the next.
 * Research is paid when it starts and ends only with time, so the scripts wait after the tap. A
 * launch replaces the managers, which is why the helpers look them up at every call.
 */
#include "combat/robot/Robot.h"
#include "core/bus/EventManager.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/MasterConfig.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "hangar/offers/ConfigOffersOnMergeDeck.h"
#include "match/arenas/LevelManager.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"
#include "progression/leaderboard/LeaderboardConfig.h"
#include "progression/leaderboard/RatingManager.h"
#include "shop/online/ConfigOnlineRewards.h"
#include "shop/products/Product.h"
#include "support/game/MatchTest.h"
#include "talents/TalentConfigs.h"
#include "talents/TalentsDataContainer.h"
#include "talents/TalentsService.h"
#include "talents/TalentsViewModel.h"
#include "ui/tutorial/TutorialDataContainer.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
namespace QuorvexGames::Testing {

using namespace Talents;
using enum TalentResearchStatus;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TalentsTest : public MatchTest {
protected:
    /// Starts with the tab unlocked, those entries saved without a time stamp, and that many points.
    void LaunchWith(const std::vector<std::string>& entries, int points = 0, int tutorialStep = 5) {
        // The files are written between the quit and the launch, because the talents and the
        // tutorial take their state from them at the start.
        Game.Quit();
        WriteFile("navigation_data.json", R"({"_activeTabs":[200,210]})");
        WriteFile("tutorial_data.json", fmt::format(R"({{"_talentStep":{},"_buyPartTutorialStep":10}})", tutorialStep));
        WriteFile("talents_data.json", fmt::format(R"({{"_isUnlock":true,"_entries":[{}]}})", fmt::join(entries, ",")));
        Launch();
        // The currency file is not rewritten, so the balance may carry over from an earlier
        // launch. Adding the difference sets it exactly: with 3 points left over and none asked
        // for, this adds -3.
        Money().Add(MoneyType::TalentPoints, points - Points());
    }

    // The status is saved as its number, which lets a test save one that the enum does not have.
    // The time left is in seconds.
    static std::string Entry(std::string_view id, TalentResearchStatus status = Active, float timeLeft = 0) {
        return fmt::format(R"({{"_id":"{}","_researchStatus":{},"_timeLeft":{}}})", id, int(status), timeLeft);
    }

    static Treasury& Money() { return DataManager::Instance().GetTreasury(); }
    static BigInteger Points() { return Money().Get(MoneyType::TalentPoints); }
    // The reference belongs to the running game's container, so ask again after a launch instead
    // of keeping it.
    static TalentData& Saved(const std::string& id) {
        return DataManager::Instance().Get<TalentsDataContainer>()->Get(id);
    }
    static TalentsService& Service() { return ServicesProcessor::Instance().Get<TalentsService>(); }
    static TalentsTutorialStep Step() { return DataManager::Instance().Get<TutorialDataContainer>()->TalentStep(); }

    void OpenTalents() { Play("wait 0.5\ntap HangarTab/Open\nwait 1\ntap TalentsTab\nwait 0.5"); }
};

} // namespace

TEST_F(TalentsTest, ResearchIsPaidOnceOpensWhatFollowsAndLeavesThePanelToTheSelectedTalent) {
    LaunchWith({}, 2);
    // Two points would pay for hp_1 alone, and damage_1 stays closed until hp_1 is Active, so one
    // talent is available.
    EXPECT_EQ(Service().GetAvailableToResearchTalentsAmount(), 1);
    OpenTalents();
    // The selection moves to reload_1 while hp_1 is still in research. When that ends during the
    // wait, the panel must go on describing reload_1, which is closed and so offers no Research
    // button.
    Play("tap hp_1\nwait 0.2\ntap Research\nwait 0.2\ntap reload_1\nwait 7");
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Saved("hp_1").ResearchStatus(), Active);
    EXPECT_EQ(Saved("damage_1").ResearchStatus(), CanResearch);
    EXPECT_EQ(Saved("reload_1").ResearchStatus(), Closed);
    EXPECT_FALSE(Game.IsOnScreen("Research")) << "a closed talent is selected";
    EXPECT_THAT(Events("talent"), ElementsAre(HasSubstr(R"("type_researched":"common")")));

    // One point is left of the two and damage_1 costs two, so this tap must change neither the
    // status nor the balance.
    Play("tap damage_1\nwait 0.2\ntap Research");
    EXPECT_EQ(Saved("damage_1").ResearchStatus(), CanResearch) << "it costs two points";
    EXPECT_EQ(Points(), 1);
}

TEST_F(TalentsTest, TheInfoPanelLeavesTheTalentThatItDescribesInSight) {
    LaunchWith({}, 2);
    for (const char* size : {"540x960", "540x1260", "1280x720"}) {
        Play(fmt::format("resize {}", size));
        OpenTalents();
        // The lowest of those that show whole and can be tapped, which the panel would cover where it stands.
        GameObject& panel = *Service().GetTalentsViewModel().View()._talentInfoView._rootPanel;
        // World y grows upwards, so the panel's top edge is the floor for the candidates. While
        // the panel is hidden the floor lies far below everything and rules out no talent.
        const float floor = panel.IsActiveInHierarchy() ? RectTransform::Of(panel).WorldRect().Max.y : -1e9f;
        const TalentItemView* lowest = nullptr;
        for (const TalentItemView& item : Service().GetTalentsViewModel().GetTalentItems()) {
            const Rect whole = item._infoButton->GetRect().WorldRect();
            const auto shown = Canvases::Instance().VisibleArea(item._infoButton->GetObject());
            // The visible area equals the whole rectangle only when nothing clips the button, so a
            // talent cut by the edge of the list is passed over. Of the rest, the one with the
            // lowest bottom edge is kept.
            if (shown && shown->Min == whole.Min && shown->Max == whole.Max && whole.Min.y > floor &&
                (!lowest || whole.Min.y < lowest->_infoButton->GetRect().WorldRect().Min.y))
                lowest = &item;
        }
        ASSERT_TRUE(lowest) << size;
        Play(fmt::format("tap {}\nwait 0.3", lowest->_talentConfig->_id));
        ASSERT_TRUE(panel.IsActiveInHierarchy()) << size;
        const Rect frame = RectTransform::Of(*lowest->_frameSelected).WorldRect();
        const auto shown = Canvases::Instance().VisibleArea(*lowest->_frameSelected);
        ASSERT_TRUE(shown) << size;
        // The selection frame must end up unclipped at its bottom and above the panel's top.
        // Checking one of the two would miss a list that scrolled too little or a frame hidden
        // behind the panel.
        EXPECT_EQ(shown->Min.y, frame.Min.y) << lowest->_talentConfig->_id << " shows whole at " << size;
        EXPECT_GT(frame.Min.y, RectTransform::Of(panel).WorldRect().Max.y)
            << lowest->_talentConfig->_id << " is above the panel at " << size;
        // Leaving for the merge screen lets the next size open the talents anew.
        Play("tap MergeTab/Open\nwait 1");
    }
}

TEST_F(TalentsTest, ResearchRunsWhileTheGameIsClosedButNotInTheBackgroundAndAnAdSkipsIt) {
    // The entry "gone" matches no talent and accounts for the single warning. Only hp_1 counts as
    // active, since damage_1 is still in research.
    LaunchWith({Entry("hp_1"), Entry("damage_1", ResearchInProgress, 100), Entry("gone")});
    EXPECT_NEAR(Saved("damage_1")._timeLeft, 100, 1) << "no stamp is no time away";
    EXPECT_EQ(Service().GetActiveTalentsAmount(), 1);
    EXPECT_EQ(Logged.Take(LogLevel::Warning).size(), 1u);

    // A minute in the background leaves the 100 seconds as they were, while 30 seconds between two
    // runs bring them down to 70. The tolerances leave room for the time that the game itself
    // runs.
    Game.Away(60);
    EXPECT_NEAR(Saved("damage_1")._timeLeft, 100, 2);
    Launch(30);
    EXPECT_NEAR(Saved("damage_1")._timeLeft, 70, 5);

    OpenTalents();
    // After the skip damage_1 is Active at once instead of some 70 seconds later, and that opens
    // reload_1.
    Play("tap damage_1\nwait 0.2\ntap SkipResearch\nwait 10");
    EXPECT_EQ(Saved("damage_1").ResearchStatus(), Active);
    EXPECT_EQ(Saved("reload_1").ResearchStatus(), CanResearch);
}

TEST_F(TalentsTest, ResearchTakesNoTimeFromAClockSetBackAndNeverLastsLongerThanItself) {
    // Five hours long; a stamp a day ahead is from a clock that stood wrong, and one an hour ahead may be the truth.
    LaunchWith({Entry("critical_2"), Entry("reload_3", ResearchInProgress, 9000),
                Entry("dodge_2", ResearchInProgress, 90000)});
    // The saved 90000 seconds are cut to the 18000 of the five hours that the research takes.
    EXPECT_NEAR(Saved("dodge_2")._timeLeft, 18000, 1) << "longer than the research itself";
    // Each launch starts from what the one before left. An hour back takes nothing, and the hour
    // forward only reaches the old stamp again, so 9000 stays; ten minutes more give 8400. A day
    // back takes nothing either, but that stamp is given up, so the next ten minutes count at once
    // and give 7800.
    for (const auto& [away, left] :
         {std::pair{-3600.0, 9000}, {3600.0, 9000}, {600.0, 8400}, {-86400.0, 8400}, {600.0, 7800}}) {
        Launch(away);
        EXPECT_NEAR(Saved("reload_3")._timeLeft, left, 5) << away;
    }
}

TEST_F(TalentsTest, ASavedStatusThatNamesNothingReadsAsClosed) {
    LaunchWith({Entry("hp_1", TalentResearchStatus(37)), Entry("damage_1", TalentResearchStatus(-1))}, 2);
    OpenTalents();
    // Read as Closed, hp_1 is opened again because nothing comes before it, while damage_1 has to
    // wait for hp_1. A bad number therefore costs the progress of that talent but does not block
    // it.
    EXPECT_EQ(Saved("hp_1").ResearchStatus(), CanResearch);
    EXPECT_EQ(Saved("damage_1").ResearchStatus(), Closed);
    Play("tap hp_1\nwait 0.2\ntap Research\nwait 7");
    EXPECT_EQ(Saved("hp_1").ResearchStatus(), Active);
}

TEST_F(TalentsTest, AResetCostsGemsAndRefundsWhatIsActiveOrInResearch) {
    LaunchWith({Entry("hp_1"), Entry("damage_1", ResearchInProgress, 20)});
    OpenTalents();
    // There are no gems yet, so the reset must be refused as a whole and leave hp_1 Active.
    Game.Tap("ResetTalents");
    EXPECT_EQ(Saved("hp_1").ResearchStatus(), Active) << "without gems";

    Money().Add(MoneyType::Gems, 12);
    // The first tap takes 5 of the 12 gems and gives back 1 point for hp_1 and 2 for damage_1. The
    // second finds nothing to refund and must not charge again, hence 7 gems and a single event.
    // The long wait outlasts the 20 seconds that damage_1 had left, to show that its research was
    // really dropped.
    Play("wait 0.2\ntap ResetTalents\nwait 0.2\ntap ResetTalents\nwait 30");
    EXPECT_EQ(Money().Get(MoneyType::Gems), 7);
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(Saved("hp_1").ResearchStatus(), CanResearch);
    EXPECT_EQ(Saved("damage_1").ResearchStatus(), Closed);
    EXPECT_THAT(Events("talent"), ElementsAre(HasSubstr(R"("return_all":1)")));
}

TEST_F(TalentsTest, EveryTraitChangesThePlayersRobotAndNoBot) {
    EnterQuietMatch(GameMode::DeathMatch);
    // Measured before any talent is saved, as the base for the health check in the second match.
    const float plainHp = Me().MaxHp;
    std::vector<std::string> entries;
    for (const char* id : {"hp_1", "hp_2", "damage_1", "speed_1", "reload_1", "return_1", "dodge_1", "critical_1",
                           "rampage_1", "gunslinger_1", "full_reload_1"})
        entries.push_back(Entry(id));
    LaunchWith(entries);
    EnterQuietMatch(GameMode::DeathMatch);

    const auto bonusesOf = [](Robot& robot) {
        const TraitsStatsContainer& s = robot.Stats();
        return std::vector{s.BonusHpPercents,          s.BonusDamagePercents,  s.BonusMoveSpeedPercents,
                           s.BonusReloadSpeedPercents, s.DamageReturnPercents, s.DamageDodgeChance,
                           s.CriticalDamage,           s.CriticalChance,       s.OneShotChance,
                           s.FullReloadChance};
    };
    // The values stand in the order of the list above. hp_1 and hp_2 add up to the 10 percent of
    // health, and critical_1 sets both the damage of 150 and the chance of 6. Rampage is missing
    // here, as it depends on the current health.
    EXPECT_THAT(bonusesOf(Me()), ElementsAre(10, 4, 3, 6, 6, 3, 150, 6, 0.5f, 0.2f));
    EXPECT_THAT(bonusesOf(Foe(0)), testing::Each(0));
    EXPECT_FLOAT_EQ(Me().MaxHp, plainHp * 1.1f);

    // Rampage holds from 30 % of the health down, once.
    const auto damageBonusAt = [](float share, bool isHit) {
        // Setting the health does not by itself tell the trait, so the hit or heal event is raised
        // by hand after it.
        Me().SetCurrentHp(Me().MaxHp * share);
        isHit ? Me().DamageReceived.Raise(1) : Me().OnHeal.Raise();
        return Me().BonusDamagePercent();
    };
    // damage_1 gives 4 and rampage adds 25, which makes 29. A second hit below the limit must not
    // make it 54, a heal that stays below keeps it, and a heal above takes it away again.
    EXPECT_EQ(damageBonusAt(0.31f, true), 4);
    EXPECT_EQ(damageBonusAt(0.29f, true), 29);
    EXPECT_EQ(damageBonusAt(0.1f, true), 29);
    EXPECT_EQ(damageBonusAt(0.29f, false), 29);
    EXPECT_EQ(damageBonusAt(0.31f, false), 4);
}

TEST_F(TalentsTest, TheTutorialLeadsThroughTheFirstResearchAndNeverWaitsForWhatCannotCome) {
    const auto offer = [this] {
        BattlePassManager::Instance().TalentsTutorialDue.Raise();
        Game.Wait(0.5f);
    };
    // With hp_1 already researched there is no first research to lead through, so the tutorial
    // ends at once. Without points it stays at None, so that it can still be offered later.
    LaunchWith({Entry("hp_1")}, 3, 0);
    offer();
    EXPECT_EQ(Step(), TalentsTutorialStep::Finished);
    LaunchWith({}, 0, 0);
    offer();
    EXPECT_EQ(Step(), TalentsTutorialStep::None);

    LaunchWith({}, 3, 0);
    offer();
    Play("tap HangarTab/Open\nwait 1\ntap hp_1\nwait 0.5\ntap Research\nwait 0.5");
    // During the guided research the skip button stays hidden, and the script waits for the
    // research to end by itself.
    EXPECT_FALSE(Game.IsOnScreen("SkipResearch"));
    Play("wait 7\ntap MergeTab/Open\nuntil BuyPart");
    EXPECT_EQ(Step(), TalentsTutorialStep::Finished);
    EXPECT_THAT(Events("tutorial"), ElementsAre(HasSubstr("17_open_hangar"), HasSubstr("18_select_talent"),
                                                HasSubstr("19_research_talent"), HasSubstr("20_finish_talents")));
}

TEST_F(TalentsTest, TheTutorialStandsBackForThePopupsOfTheSameReturnHome) {
    LaunchWith({}, 3, 0);
    DataManager::Instance().BoostersTutorialState = BoostersTutorialStep::BattleStarted;
    LevelManager& levels = LevelManager::Instance();
    // Moves the player on until the map level is no longer 1, so that the return home has a level
    // change to show besides the promotion.
    while (levels.CurrentMapLevel() == 1)
        levels.UpdateMapData();
    auto& rating = GlobalLeaderboard::RatingManager::Instance();
    rating.AddCups(rating.MinCupsToPromote());
    // The level, the cups and the boosters tutorial are set before this message, because the
    // return home decides which popups come up. The script closes them first and only then expects
    // the talents tutorial to lead on.
    EventManager::Instance().Event(Message::Home);

    Play("wait 1\ntap Continue\nwait 2\ntap Claim\nwait 1");
    EXPECT_EQ(rating.PendingRewards(), 0);
    Play("tap HangarTab/Open\nwait 1\ntap hp_1\nwait 0.5\ntap Research\nwait 8");
    EXPECT_EQ(Step(), TalentsTutorialStep::Finished);
}

TEST_F(TalentsTest, OnlyTalentPointsFromThePassUnlockTheTab) {
    const auto claim = [](MoneyType currency) {
        BattlePassManager::Instance().RewardClaimed.Raise(
            {{._rewardType = RewardType::Currency, ._currency = currency}});
    };
    // The points are there before the tab is unlocked, so the amount of 0 after the gems comes
    // from the lock and not from a lack of points.
    Money().Add(MoneyType::TalentPoints, 5);
    claim(MoneyType::Gems);
    EXPECT_EQ(Service().GetAvailableToResearchTalentsAmount(), 0);
    claim(MoneyType::TalentPoints);
    Launch();
    EXPECT_EQ(Service().GetAvailableToResearchTalentsAmount(), 1);
}

// Talent points held while the tab is locked pay for a screen that cannot be opened. The pass opens the tab with its
// first talent points; the first league, which a new player leaves within a few wins, pays none; nor do the shop, its
// offers and the online rewards. The pacing journey sees the later leagues come after the tab.
TEST_F(TalentsTest, AsAuthoredTalentPointsComeOnlyFromThePassItemThatOpensTalentsAndLater) {
    const MasterConfig& config = ConfigManager::Master();
    // A reward counts only if it is a currency, that currency is talent points and its full value
    // is above zero, so an entry that pays nothing passes.
    const auto paysPoints = [](std::span<const Reward> rewards) {
        return std::ranges::any_of(rewards, [](const Reward& reward) {
            return reward._rewardType == RewardType::Currency && reward._currency == MoneyType::TalentPoints &&
                   reward.FullValue() > 0;
        });
    };
    const auto& pass = config._configBattlePassManager->_items;
    const auto opener =
        std::ranges::find_if(pass, [&](const auto& item) { return paysPoints(item->_battlePassRewards); });
    ASSERT_NE(opener, pass.end()) << "the pass must open talents";

    const auto& leagues = config._leaderboardConfig->leagueData;
    ASSERT_GE(leagues.size(), 2u);
    EXPECT_FALSE(paysPoints(leagues.front()._rewards));
    // As the first league pays none, a match here has to be a later one.
    EXPECT_TRUE(std::ranges::any_of(leagues, [&](const auto& league) { return paysPoints(league._rewards); }))
        << "the leagues still feed the talents";

    for (const auto* products : {&*config._productsConfig, &*config._boostersProductsConfig})
        for (const auto& product : products->_items)
            EXPECT_FALSE(paysPoints(product._rewards)) << product._id;
    for (const auto& online : config._configOnlineRewards->_onlineRewardsItemsData)
        EXPECT_NE(online._moneyType, MoneyType::TalentPoints) << online._nameLocKey;
    EXPECT_EQ(std::ranges::count(config._configOffersOnMergeDeck->_offersOrder, MoneyType::TalentPoints), 0);
}

} // namespace QuorvexGames::Testing
