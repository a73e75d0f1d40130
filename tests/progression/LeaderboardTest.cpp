/*
 * Checks the leagues, their rewards and the scrolling list of places in a running game. Cups given
 * through RatingManager change the score in UserStats, and from that follow the league, the
 * pending rewards and the player's place; the view is then read through the texts on the canvas.
 * Tests that need a certain standing write the league save while the game is closed and launch it
 * again.
 */
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Canvases.h"
#include "progression/leaderboard/LeaderboardReward.h"
#include "progression/leaderboard/LeaderboardView.h"
#include "progression/leaderboard/RatingManager.h"
#include "progression/leaderboard/UserStats.h"
#include "support/game/MatchTest.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {

namespace {

using namespace GlobalLeaderboard;

class LeaderboardTest : public MatchTest {
protected:
    static RatingManager& Rating() { return RatingManager::Instance(); }
    static UserStats& Stats() { return *DataManager::Instance().Get<UserStats>(); }
    // The stored index counts from 0, so index 0 is place 1.
    static int Place() { return Rating().Entries().Current().PlayerIndex + 1; }
    static BigInteger Points() { return DataManager::Instance().GetTreasury().Get(MoneyType::TalentPoints); }
    static RecyclingScrollView& List() { return *UIManager::Instance().Get<Views::LeaderboardView>()->ScrollRect; }

    // The game is closed before the files change, so its own saving cannot overwrite them. The
    // board and its backup are removed, because a board kept from before would not fit the new
    // score.
    void StartWith(const char* leagueData) {
        Game.Quit();
        WriteFile("league_data.json", leagueData);
        std::filesystem::remove(Folder.Path / "leaderboard_data.json");
        std::filesystem::remove(Folder.Path / "backup/leaderboard_data.json");
        Launch();
    }

    /// The place numbers on the screen from the top down, which must follow each other without a gap.
    static std::vector<int> ShownPlaces() {
        // Sorting by falling height puts the topmost row first, whatever order the pooled cells
        // have on the canvas.
        std::map<float, int, std::greater<>> byHeight;
        for (const ScreenItem& item : Canvases::Instance().Describe())
            if (item.Object->Name == "Place" && item.Object->Path().find("/Cell/") != std::string::npos)
                byHeight[item.Area.Center().y] = std::stoi(item.Text);
        std::vector<int> places;
        for (const auto& [height, place] : byHeight) {
            EXPECT_TRUE(places.empty() || place == places.back() + 1);
            places.push_back(place);
        }
        // Guards against a list that is almost empty, for which the check for gaps would pass
        // without proving anything.
        EXPECT_GE(places.size(), 8u);
        return places;
    }
};

TEST_F(LeaderboardTest, AClimbThroughAllLeaguesPaysEachRewardOnce) {
    const BigInteger before = Points();
    BigInteger expected;
    for (int league = 0; league < 8; ++league) {
        ASSERT_EQ(Rating().CurrentLeague(), league);
        expected += AmountOf(MoneyType::TalentPoints, Rating().GetCurrentLeagueInfo()._rewards);
        // The threshold is a total, so the current score is taken off. The 12 cups lost in the
        // round before are made up here as well.
        Rating().AddCups(Rating().MinCupsToPromote() - Stats().Score());
        if (league < 7) {
            Rating().AddCups(-12);
            EXPECT_EQ(Rating().CurrentLeague(), league + 1) << "one loss does not undo a promotion";
        }
        // Rounds 0 and 1 are claimed together, then 2 and 3, and so on. In round 3 a launch comes
        // before the claims, so pending rewards must survive it.
        if (league % 2 == 0)
            continue; // Leaves two rewards pending at once.
        if (league == 3)
            Launch();
        while (Rating().PendingRewards() > 0)
            Play("until Claim\nwait 0.5\ntap Claim\nwait 0.1");
    }
    Launch();
    Rating().AddCups(50);
    Game.Wait(2);
    // An ordinary promotion leaves 0 once claimed, as in the next test, but the last league's own
    // reward takes the count one lower. More cups must not raise it again.
    EXPECT_EQ(Rating().PendingRewards(), -1);
    EXPECT_EQ(Points() - before, expected);
}

TEST_F(LeaderboardTest, AWatchedAdDoublesTheRewardAndThePlainClaimCannotAddToIt) {
    const BigInteger before = Points();
    Rating().AddCups(100);
    Play("until Multiply\nwait 1");
    // The position is remembered, since the button may be gone after the tap on Multiply; the
    // second tap then hits the same spot on the screen.
    const Vec2 plainClaim = Game.Require("Claim");
    Game.Tap("Multiply");
    Game.Tap(plainClaim);
    Play("until Continue\nwait 0.5\ntap Continue\nwait 2");
    EXPECT_EQ(Points() - before, 2 * AmountOf(MoneyType::TalentPoints, Rating().GetLeagueInfo(0)._rewards));
    EXPECT_EQ(Rating().PendingRewards(), 0);
    // The event numbers leagues from 1, so the step from league 0 to league 1 is reported as 2.
    EXPECT_THAT(Events("leaderboard"), testing::ElementsAre(testing::HasSubstr(R"("league":2)")));
}

TEST_F(LeaderboardTest, ALossMayDropSeveralLeaguesAndWildSavesAreClamped) {
    StartWith(R"({"_score":2000,"_league":99,"_claimed":6,"_deltaIndex":2147483647})");
    EXPECT_EQ(Rating().CurrentLeague(), 7);
    // 2000 - 1700 leaves 300 cups, which drops the player from league 7 to 2 in one loss. The next
    // loss is far larger than the score, which stops at 0.
    Rating().AddCups(-1700);
    EXPECT_EQ(Rating().CurrentLeague(), 2);
    Rating().AddCups(INT_MIN);
    EXPECT_EQ(Stats().Score(), 0);
    EXPECT_EQ(Rating().CurrentLeague(), 0);
}

TEST_F(LeaderboardTest, AHundredPlacesScrollOnASmallPoolAndThePinLeadsBack) {
    StartWith(R"({"_score":2150,"_league":7,"_claimed":6})");
    Play("tap LeaderboardTab\nwait 0.2");
    // The hundred places share fewer than 20 cells, so rows are reused while scrolling.
    EXPECT_LT(List().Entries().size(), 20u);
    EXPECT_THAT(ShownPlaces(), testing::Contains(Place()));

    for (const auto& [drag, end, pin] :
         {std::tuple{"drag 270 400 270 800", 1, "BottomPin"}, std::tuple{"drag 270 800 270 400", 100, "TopPin"}}) {
        // Twelve flings are enough to reach either end. ShownPlaces is called after each for the
        // checks inside it, so a gap in the middle of the way fails as well.
        for (int fling = 0; fling < 12; ++fling) {
            Play(drag + std::string("\nwait 0.6"));
            ShownPlaces();
        }
        EXPECT_THAT(ShownPlaces(), testing::Contains(end));
        Game.Tap(pin);
        EXPECT_THAT(ShownPlaces(), testing::Contains(Place()));
        EXPECT_FALSE(Game.IsOnScreen(pin));
    }
}

TEST_F(LeaderboardTest, TheMoveToANewPlaceEndsWithTheRightRowAndWorkingTouches) {
    StartWith(R"({"_score":1900,"_league":7,"_claimed":6})");
    Play("tap LeaderboardTab\nwait 0.2\ntap Close");
    for (const int cups : {550, -20, -500}) {
        const int before = Place();
        Rating().AddCups(cups);
        // Positive means a climb: from place 40 to place 30 gives 10.
        EXPECT_EQ(Stats().DeltaIndex(), before - Place());
        // The list opens at the old place and moves to the new one only afterwards, so the old row
        // must be visible first.
        Play("tap LeaderboardTab\nwait 0.1");
        EXPECT_THAT(ShownPlaces(), testing::Contains(before));

        Play("until Transition\nwait 2");
        EXPECT_FALSE(Game.IsOnScreen("Transition") || Game.IsOnScreen("Board/Blocker"));
        EXPECT_THAT(ShownPlaces(), testing::Contains(Place()));
        Play("tap Close");
    }
}

} // namespace

} // namespace QuorvexGames::Testing
