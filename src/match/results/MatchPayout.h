#pragma once

#include "engine/base/BigInteger.h"

#include <vector>

namespace QuorvexGames::Valdrune {

struct MatchRewardData;
struct RobotRatingInfo;

/// What a result window shows as earned.
struct MatchEarnings {
    BigInteger Cash;
    int Gems = 0;
    int Experience = 0;   ///< Credited already.
    int AdMultiplier = 1; ///< Of cash and gems.
};

/// Where a match's result meets the economy, the battle pass and the leaderboard.
namespace MatchPayout {

/// The price of the next part, times the table's multiplier for the place and the player's best part.
BigInteger GetCash(const std::vector<MatchRewardData>& table, int place);
/// Answers what the battle pass really took.
int AddExperience(const RobotRatingInfo& player);
void AddCups(int cups);

} // namespace MatchPayout

} // namespace QuorvexGames::Valdrune
