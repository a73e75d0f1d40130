/*
 * Works out a match's cash and passes experience and cups on to their managers. GetCash only
 * calculates, while the other two add at once, so repeating them for the same match adds again.
 */
#include "match/results/MatchPayout.h"

#include "data/DataManager.h"
#include "hangar/merge/MergeManager.h"
#include "match/modes/GameModeConfigBase.h"
#include "match/modes/RobotRatingInfo.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/leaderboard/RatingManager.h"

namespace QuorvexGames::Valdrune {

BigInteger MatchPayout::GetCash(const std::vector<MatchRewardData>& table, int place) {
    const DataManager& data = DataManager::Instance();
    // The best of the three parts decides: levels 4, 7 and 5 look up the table with 7.
    const int maxPartLevel = std::max({data.PlayerBottom.Get(), data.PlayerGun.Get(), data.PlayerTop.Get()});
    const BigInteger price = MergeManager::Instance().GetCurrentPartPrice();
    return MatchRewards::Multiply(price, MatchRewards::GetMultiplierByPlaceAndMaxPartLevel(table, place, maxPartLevel));
}

int MatchPayout::AddExperience(const RobotRatingInfo& player) {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.AddPlayerExperience(BattlePassManager::CalculateDMExp(player));
    // Read after the adding, so that it reflects this call.
    return pass.AddedExperience;
}

void MatchPayout::AddCups(int cups) {
    GlobalLeaderboard::RatingManager::Instance().AddCups(cups);
}

} // namespace QuorvexGames::Valdrune
