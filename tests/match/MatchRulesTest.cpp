/*
 * Checks the rules around a match's outcome: reward multipliers looked up by place and part level,
 * cash computed from a multiplier, places within a team, and the part levels drawn for bots. The
 * first three call static functions on tables and configs built in place, so they need no running
 * match. The last uses the fixture's match and writes the player's levels into the shared data
 * before it draws, because its limits are stated against them.
 */
#include "combat/parts/ConfigMergeSettings.h"
#include "data/DataManager.h"
#include "match/deathmatch/DeathMatchController.h"
#include "match/team/ConfigTeamDeathMatch.h"
#include "match/team/TeamDeathMatchWinScreenIntroducer.h"
#include "support/game/MatchTest.h"

namespace QuorvexGames::Testing {

TEST(MatchRewards, AKeyTakesItsStepAndOneBelowAllTheLast) {
    const std::vector<MatchRewardData> table{{2, {{1, 10}, {4, 5}}}, {6, {{1, 20}, {4, 8}}}};
    // Level 5 falls in the step of 2 and place 3 in the step of 1, which gives 10. Level 1 lies
    // below both level keys and so takes the row of 6; place 0 likewise takes the step of 4.
    const std::tuple<int, int, float> cases[] = {{1, 2, 10}, {3, 5, 10}, {4, 2, 5}, {9, 99, 8}, {1, 1, 20}, {0, 2, 5}};
    for (const auto& [place, level, multiplier] : cases)
        EXPECT_EQ(MatchRewards::GetMultiplierByPlaceAndMaxPartLevel(table, place, level), multiplier) << place << level;
    EXPECT_THAT([] { MatchRewards::GetMultiplierByPlaceAndMaxPartLevel({}, 1, 3); },
                testing::ThrowsMessage<std::runtime_error>("Data of 3 part level doesnt exists"));
}

TEST(MatchRewards, CashIsExactAtAnySize) {
    EXPECT_EQ(MatchRewards::Multiply(999, 0.5f), 499);
    EXPECT_EQ(MatchRewards::Multiply(1000, 0.7f), 700); // As a float, 0.7 is a little less.
    EXPECT_EQ(MatchRewards::Multiply(3, 2e7f), 60'000'000);
    EXPECT_EQ(MatchRewards::Multiply(5, 0), 0);
    // 4 * 10^40 + 4 must keep its last digit, which neither a 64-bit integer nor a double could
    // hold.
    EXPECT_EQ(MatchRewards::Multiply(BigInteger::Parse("4" + std::string(39, '0') + "4"), 1.25f).ToString(),
              "5" + std::string(39, '0') + "5");
}

TEST(TeamPlaces, FollowTheRatingWithTiesToThePlayerAndSharedAmongBots) {
    ConfigTeamDeathMatch config;
    config._assistsDivider = 5;
    config._deathsDivider = 1;
    using Places = std::pair<int, int>;
    const auto places = [&](const RobotRatingInfo& a, const RobotRatingInfo& b) {
        return Places(TeamDeathMatchWinScreenIntroducer::GetPlaceInTeam(a, {&a, &b}, config),
                      TeamDeathMatchWinScreenIntroducer::GetPlaceInTeam(b, {&a, &b}, config));
    };
    // The ratings are 3 / 1 = 3 and 4 / 2 = 2, so the lower score comes first.
    EXPECT_EQ(places({._score = 3, ._deaths = 1}, {._score = 4, ._deaths = 2}), Places(1, 2));
    EXPECT_EQ(places({._score = 2}, {.IsPlayer = true, ._score = 2}), Places(2, 1));
    EXPECT_EQ(places({._score = 2}, {._score = 2}), Places(2, 2));
    // 2.4 and 1.67 both round to 2: one wins on the rating and the other on the score.
    EXPECT_EQ(places({._score = 2, ._assists = 2}, {._score = 5, ._deaths = 3}), Places(1, 1));
}

TEST_F(MatchTest, BotsAreDrawnNearThePlayerAndNeverStrongerInTotal) {
    DataManager& data = DataManager::Instance();
    const int offset = ConfigMergeSettings::Instance()._botsPartsOffset;
    const auto drawGuns = [&](int bottom, int top, int gun, int bots) {
        data.PlayerBottom = bottom;
        data.PlayerTop = top;
        data.PlayerGun = gun;
        std::set<int> guns;
        for (int bot = 0; bot < bots; ++bot) {
            const RobotPartLevelsData levels = Match().AutoLevelRobot();
            // A draw may fall one level short of the player's sum but not exceed it: for 1, 9 and
            // 30 it is 39 or 40.
            EXPECT_THAT(levels.Bottom.Level + levels.Top.Level + levels.Gun.Level,
                        testing::AnyOf(bottom + top + gun - 1, bottom + top + gun));
            EXPECT_GE(levels.Bottom.Level, 1);
            EXPECT_LE(std::abs(levels.Gun.Level - gun), offset);
            guns.insert(levels.Gun.Level);
        }
        return guns;
    };
    drawGuns(1, 9, 30, 100);
    // Far from level 1 the window is open at both ends.
    const std::set<int> guns = drawGuns(offset * 2, offset * 2, offset * 2, 2000);
    // Both ends must really be drawn, hence the 2000 bots.
    EXPECT_EQ(*guns.begin(), offset);
    EXPECT_EQ(*guns.rbegin(), offset * 3);
}

} // namespace QuorvexGames::Testing
