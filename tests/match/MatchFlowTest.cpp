/*
 * Follows whole matches from entering to the way home, including the ways to leave early, and
 * checks the reported events, the saved records and the rewards. Most steps are taken by touch
 * through Play scripts, while Match, the windows and the treasury are read directly. The central
 * rule is that a match ends once: nothing still pending from it, be it a countdown, a respawn, a
 * result or an ad, may act on the match that follows, report a second finish or pay again.
 */
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Time.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Scene.h"
#include "engine/storage/EnumNames.h"
#include "match/arenas/Arena.h"
#include "match/team/TeamMatchConfigManager.h"
#include "platform/LocalServices.h"
#include "support/game/MatchTest.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

BigInteger Gems() {
    return DataManager::Instance().GetTreasury().Get(MoneyType::Gems);
}

/// A press that gets through whatever covers the button.
void ForcePress(const char* button) {
    // Looks in the victory window of a team match only, so a test must have won one before it
    // calls this.
    const GameObject& window = UIManager::Instance().GetWindow(WindowType::VictoryTeamDeathMatch)->GetObject();
    window.FindChild(button)->RequireComponent<Button>().Clicked.Raise();
}

} // namespace

class WholeMatchTest : public MatchTest, public testing::WithParamInterface<GameMode> {};

TEST_P(WholeMatchTest, IsPlayedToItsEndByTouchAndLeadsHome) {
    const bool isBrawl = GetParam() == GameMode::ResourceBrawl;
    int place = 0;
    // Subscribed before the match is entered, so the end cannot be missed. The robots below can
    // only be subscribed to afterwards, as they come with the match.
    Match().OnMatchEnd.Subscribe(&Owner, [&](int reached) { place = reached; });
    Enter(GetParam());
    std::set<int> teamsWithBatteries;
    for (const Ref<Robot>& robot : Match().CurrentRobots())
        robot->NumberOfBatteriesChanged.Subscribe(&Owner, [&, robot](int count) {
            // The count is also reported when batteries are lost, and a drop to 0 does not show
            // that a team has carried any.
            if (count > 0)
                teamsWithBatteries.insert(robot->Team);
        });
    Play("fight");

    ASSERT_EQ(Rules().Ratings().size(), 8u);
    // In a brawl it is enough that each team has carried a battery; in the other modes each robot
    // must have dealt damage.
    if (isBrawl)
        EXPECT_THAT(teamsWithBatteries, ElementsAre(1, 2));
    else
        for (const Ref<Robot>& robot : Match().CurrentRobots())
            EXPECT_GT(robot->GetAmountOfDamageDealt(), 0) << robot->_nickname;
    // The closing comma ends the number, so a score of 1 does not match a reported 12.
    const std::string score =
        fmt::format(R"("{}":{},)", isBrawl ? "batteries" : "kills", Rules().PlayerRating()._score);
    EXPECT_THAT(Events("level_start"), ElementsAre(HasSubstr(R"("level_count":1)")));
    EXPECT_THAT(Events("level_finish"), ElementsAre(AllOf(HasSubstr(fmt::format(R"("place":{},)", place)),
                                                          HasSubstr(score), HasSubstr(R"("result":"win")"))));

    Play("tap NoThanks\nwait 1");
    EXPECT_EQ(Match().CurrentGameState, Message::Home);
    EXPECT_THAT(Match().CurrentRobots(), testing::IsEmpty());
    EXPECT_THAT(Scene::Instance().FindAll<Arena>(), testing::IsEmpty());
    EXPECT_THAT(ReadFile("gameplay_data.json"),
                AllOf(HasSubstr(R"("_playedMatches":2,"_levelCount":1,)"),
                      HasSubstr(fmt::format(R"("_place":{},"_gameMode":{},)", place, int(GetParam())))));
}

// Each mode becomes a test of its own, named after its enum value, so these names must stay unique
// and fit for a test name.
INSTANTIATE_TEST_SUITE_P(, WholeMatchTest,
                         testing::Values(GameMode::DeathMatch, GameMode::TeamDeathMatch, GameMode::ResourceBrawl),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(MatchTest, NothingOfAMatchThatWasLeftActsOnTheNext) {
    // No match has been entered yet, so a restart must not report a finished one.
    EventManager::Instance().Event(Message::GameRestart);
    EXPECT_THAT(Events("level_finish"), testing::IsEmpty());

    // In the countdown.
    Enter(GameMode::ResourceBrawl);
    Play("wait 2\ntap Leave\nwait 0.5\ntap LeaveMatch");
    Enter(GameMode::DeathMatch);
    // The settings of the brawl must not stay behind for a deathmatch.
    EXPECT_EQ(TeamMatchConfigManager::Instance().CurrentConfig, nullptr);
    // The countdown that was left would have run out by now, while the new one has not.
    Game.Wait(2);
    EXPECT_FALSE(Match().IsGameplay);
    EXPECT_THAT(Events("level_finish"), ElementsAre(HasSubstr(R"("result":"home_menu")")));

    // In play, with a respawn pending that would be due in the next match.
    Game.Wait(2);
    Kill(Foe(0), Me());
    Play("tap Leave\nwait 0.5\ntap LeaveMatch");
    // Without a countdown the next match is in play at once, early enough for the old respawn to
    // fall into it if it were still pending.
    ConfigManager::Master()._configSettings.Edit()._useMatchCountdown = false;
    EnterQuietMatch(GameMode::DeathMatch);
    int respawns = 0;
    for (const Ref<Robot>& robot : Match().CurrentRobots())
        robot->Respawned.Subscribe(&Owner, [&] { ++respawns; });
    Game.Wait(4);
    EXPECT_EQ(respawns, 0);

    // In the delay before the result.
    Match().MatchEnd();
    // Stops after a few frames, well inside the delay, so that the result is still to come when
    // the game is restarted.
    Game.Step(10);
    EventManager::Instance().Event(Message::GameRestart);
    EnterQuietMatch(GameMode::TeamDeathMatch);
    Game.Wait(5);
    EXPECT_TRUE(Match().IsGameplay);
    EXPECT_TRUE(Me().IsControllable());
    // Hidden arenas are counted too, so one left over from an earlier match would be found.
    EXPECT_EQ(Scene::Instance().FindAll<Arena>(Inactive::Include).size(), 1u);
    Play("tap Leave\nwait 0.5\ntap LeaveMatch");
    EXPECT_FALSE(Match().IsGameplay);
}

TEST_F(MatchTest, LeavingABattleTakesASecondPressAndEveryOtherWayOutGoesOnWithIt) {
    EnterQuietMatch(GameMode::DeathMatch);
    const BigInteger cash = DataManager::Instance().GetTreasury().Get(MoneyType::Cash);
    const WindowBase& question = *UIManager::Instance().GetWindow(WindowType::ConfirmHome);
    // The last is a tap on the dimmed battle, above the popup.
    for (const char* stay : {"Stay", "ConfirmHome/Frame/Close", "270 200"}) {
        Play("tap Leave\nwait 0.5");
        // Read once the question is open, then compared after two seconds in which the clock must
        // stand still.
        const std::string clock = TextOf("DeathMatch/Clock/Time");
        Play("wait 2");
        EXPECT_TRUE(question.IsVisible()) << stay;
        EXPECT_EQ(TextOf("DeathMatch/Clock/Time"), clock) << "the match is paused";

        Play(fmt::format("tap {}\nwait 2", stay));
        EXPECT_FALSE(question.IsVisible()) << stay;
        EXPECT_TRUE(Match().IsGameplay) << stay;
        EXPECT_NE(TextOf("DeathMatch/Clock/Time"), clock) << "the match goes on after " << stay;
    }
    // Opening the question and staying, three times over, must not count as a finished match.
    EXPECT_THAT(Events("level_finish"), testing::IsEmpty());

    Play("tap Leave\nwait 0.5\ntap LeaveMatch\nwait 1");
    EXPECT_FALSE(Match().IsGameplay);
    EXPECT_EQ(UIManager::Instance().CurrentWindow(), WindowType::MergeScreen);
    // The match is left while it is paused, so time has to be set running again for the desk.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Events("level_finish"), ElementsAre(HasSubstr(R"("result":"home_menu")")));
    // Leaving neither pays nor costs anything.
    EXPECT_EQ(DataManager::Instance().GetTreasury().Get(MoneyType::Cash), cash);
}

TEST_F(MatchTest, AMatchLeftByClosingTheGameIsReportedAtTheNextStart) {
    EnterQuietMatch(GameMode::DeathMatch);
    Kill(Foe(0), Me());
    // Starts the game again without leaving the match, so the report has to be made from what was
    // saved during play, the one kill included.
    Launch();
    EXPECT_THAT(Events("level_finish"), ElementsAre(AllOf(HasSubstr(R"("kills":1)"), HasSubstr("game_closed"))));
}

TEST_F(MatchTest, TheCountOfMatchesStartedStopsAtTheHighestNumber) {
    Game.Quit();
    // The highest value of an int. One more match would overflow it, so the count has to stay
    // where it is.
    WriteFile("gameplay_data.json", R"({"_levelCount":2147483647})");
    Launch();
    EnterQuietMatch(GameMode::DeathMatch);
    EXPECT_EQ(DataManager::Instance().Get<GameDataContainer>()->LevelCount(), INT_MAX);
}

TEST_F(MatchTest, AResultPaysOnceHoweverItsButtonsAndTheAdInterleave) {
    // Stops with the result showing and nothing claimed yet, so the balance read after it is the
    // one before the reward.
    const auto win = [this] {
        EnterQuietMatch(GameMode::TeamDeathMatch);
        Match().MatchEnd();
        AwaitResult();
    };
    const ConfigTeamDeathMatch& rules = *ConfigManager::Master()._configsTeamDeathMatch.at(0);
    win();
    BigInteger before = Gems();
    Play("tap ClaimWithAd\nwait 5");
    ForcePress("NoThanks");
    // The reward multiplied once, with nothing added by the second button: 10 gems and a factor of
    // 3 would give 30, not 40.
    EXPECT_EQ(Gems() - before, rules._gemsForWin * rules._matchRewardMultiplierForAd);

    // The ad's answer comes when the next result is showing.
    ConfigManager::Master()._configSettings.Edit()._useMatchCountdown = false;
    // Longer than it takes to reach the next result, so the answer to the ad arrives there.
    Platform::LocalServices::Instance().Ads.AdSeconds = 8;
    win();
    before = Gems();
    // These presses come while the ad is running and its button cannot be reached by touch. The
    // first refusal pays the plain reward, and the second must add nothing.
    ForcePress("ClaimWithAd");
    ForcePress("NoThanks");
    ForcePress("NoThanks");
    win();
    Game.Wait(8);
    // One plain reward in all: the late answer pays neither for the old result nor for the new
    // one, whose own buttons have not been pressed.
    EXPECT_EQ(Gems() - before, rules._gemsForWin);
    EXPECT_TRUE(Game.IsOnScreen("NoThanks"));
}

} // namespace QuorvexGames::Testing
