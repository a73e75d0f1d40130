/*
 * Lets a simulated player play round after round and holds the story it records against deadlines
 * for the features it should meet. The loop only gathers; the limits are checked afterwards, so a
 * failure is shown with the whole time line.
 */
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "drive/player/PlainPlayer.h"
#include "support/game/GameTest.h"
#include "talents/TalentsService.h"

#include <sstream>

namespace QuorvexGames::Testing {
namespace {

using PacingTest = GameTest;

TEST_F(PacingTest, APlainPlayerMeetsEveryFeatureOnTheRoadToTheBrawl) {
    constexpr std::size_t LastMatch = 12;
    std::ostringstream timeLine;
    Game.Start();
    Drive::PlainPlayer player(Game, timeLine);
    const Drive::Chronicle& story = player.Story;
    int roundsWithIdlePoints = 0; // Talent points held while the talents are still locked.
    // Ends when both late milestones are reached, or after 12 matches, so that slow pacing fails a
    // deadline below instead of playing on without end.
    while (!(story.When("ResourceBrawl") && story.When("offline income")) && story.Matches.size() < LastMatch) {
        player.PlayRound();
        // Adds 1 for a round that ends with points in hand and the talents locked, otherwise 0.
        roundsWithIdlePoints += !Valdrune::ServicesProcessor::Instance().Get<Talents::TalentsService>().IsUnlocked() &&
                                Valdrune::DataManager::Instance().GetTreasury().Get(MoneyType::TalentPoints) > 0;
    }
    SCOPED_TRACE(timeLine.str());
    EXPECT_EQ(roundsWithIdlePoints, 0);

    EXPECT_LE(story.Matches.front().Start, 180);
    // The number is the highest NextMatch allowed: for the boosters 3 passes and 4 fails.
    const std::pair<const char*, int> deadlines[] = {{"boosters", 3},       {"talents", 6}, {"TeamDeathMatch", 8},
                                                     {"ResourceBrawl", 12}, {"map 2", 12},  {"league 2", 12},
                                                     {"offline income", 12}};
    for (const auto& [milestone, match] : deadlines) {
        // Asserted, because the next line dereferences the result.
        ASSERT_TRUE(story.When(milestone)) << milestone;
        EXPECT_LE(story.When(milestone)->NextMatch, match) << milestone;
    }
    EXPECT_LE(story.LongestWait, 120);
    EXPECT_GT(story.Wins(), 0);

    const std::string journal = ReadFile("analytics/product.jsonl");
    // Each name is searched with its closing quote, so a longer name that begins with "talent"
    // would not do for it.
    for (const char* event :
         {"level_start", "level_finish", "video_ads_available", "video_ads_started", "video_ads_watch",
          "upgrade_income", "map_unlocked", "achievements", "battlepass", "buy_cell", "buy_part", "apply_part",
          "tutorial", "booster_equip", "skin_equip", "online_rewards", "talent", "leaderboard"})
        EXPECT_TRUE(journal.find(fmt::format(R"("event":"{}")", event)) != std::string::npos) << event;
}

} // namespace
} // namespace QuorvexGames::Testing
