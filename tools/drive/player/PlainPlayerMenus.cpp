#include "drive/player/PlainPlayer.h"

#include "drive/Glance.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/leaderboard/RatingManager.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

void PlainPlayer::ClaimPassRewards() {
    const auto isDue = [](const auto& item) { return item->State() == BattlePassItemState::Unlocked; };
    Repeat(
        "the end of the pass's rewards",
        [&] {
            GoHome();
            if (std::ranges::none_of(BattlePassManager::Instance().Items(), isDue))
                return false;
            Press("OpenBattlePass");
            _driver.Wait(2); // The track replays the gain.
            if (!Press("ClaimAll")) {
                const auto& items = BattlePassManager::Instance().Items();
                const auto due = std::ranges::find_if(items, isDue);
                Press(fmt::format("{}/Card", (*due)->GetObject().Name));
            }
            return true;
        },
        2 * Patience);
}

// Behind a button that wears a badge.
void PlainPlayer::ClaimAll(std::string_view opener) {
    GoHome();
    if (!Glance().HasBadge(opener) || !Press(opener))
        return;
    Repeat("the last reward", [this] { return Press("Claim"); });
}

void PlainPlayer::VisitLeagues() {
    const auto isDue = [] { return GlobalLeaderboard::RatingManager::Instance().PendingRewards() > 0; };
    GoHome();
    if (!isDue() || !Press("LeaderboardTab/Open"))
        return;
    Repeat("the league's reward", [&] {
        _driver.Wait(Moment);
        HandleInterruptions();
        return isDue();
    });
}

void PlainPlayer::VisitShops() {}

void PlainPlayer::VisitHangar() {}

void PlainPlayer::ResearchTalent() {}

void PlainPlayer::TakeAnOffer() {
    constexpr std::string_view Offers[] = {"AutoTap", "TapMultiplier", "IncomeBoost", "PartOffer", "IncomeOffer"};
    GoHome();
    if (FeelsLikeAnAd())
        Press(Offers[_whim.Range(0, int(std::size(Offers)))]);
}

} // namespace QuorvexGames::Drive
