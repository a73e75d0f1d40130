/*
 * Translates league names, checks the leaderboard settings and looks up reward amounts.
 */
#include "progression/leaderboard/LeaderboardConfig.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::GlobalLeaderboard::LeaderboardConfig)

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

std::string LeagueInfo::LeagueName() const {
    return Localize(_leagueNameLocKey);
}

void LeagueInfo::Validate() const {
    // Equal bounds pass, so a range of a single value is allowed.
    if (Places < 2 || MinRndCupsForBots > MaxRndCupsForBots)
        Fail("a league needs two places or more, and a range of cups");
}

// Stops at the first match instead of adding up: cash 100 followed by cash 50 gives 100. An empty
// list gives 0.
std::uint32_t AmountOf(MoneyType currency, std::span<const Reward> rewards) {
    for (const Reward& reward : rewards)
        if (reward.IsCurrency() && reward._currency == currency)
            return reward.Value();
    return 0;
}

std::string LeaderboardConfig::BattlePassInfoName() const {
    return Localize(battlePassInfoName);
}

void LeaderboardConfig::Validate() const {
    if (leagueData.empty())
        Fail("leagueData is empty");
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
