/*
 * Visits the screens beside the desk: the pass, achievements, leagues, shop, boosters, skins,
 * talents and the offers on the merge screen. Each visit starts from the merge screen through
 * `GoHome` and leaves early when there is nothing due, no whim for it, or no button to press.
 * Rewards are collected by repeating a press until the game's state or the screen shows none left.
 */
#include "drive/player/PlainPlayer.h"

#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "data/currencies/Treasury.h"
#include "drive/Glance.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/leaderboard/RatingManager.h"
#include "talents/TalentConfigs.h"
#include "talents/TalentsService.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

constexpr int PlentyOfGems = 200; ///< It spends none while it has fewer.

BigInteger Gems() {
    return DataManager::Instance().GetTreasury().Get(MoneyType::Gems);
}

} // namespace

void PlainPlayer::ClaimPassRewards() {
    const auto isDue = [](const auto& item) { return item->State() == BattlePassItemState::Unlocked; };
    Repeat(
        "the end of the pass's rewards",
        [&] {
            GoHome();
            // The state is asked anew in each pass, so the loop ends by itself once nothing is
            // unlocked.
            if (std::ranges::none_of(BattlePassManager::Instance().Items(), isDue))
                return false;
            Press("OpenBattlePass");
            _driver.Wait(2); // The track replays the gain.
            // Without a button for all of them, the first unlocked item is claimed by its own
            // card, and the next pass takes the next one.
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
    // `Press` clears the popup of the last reward before it looks for the next button, and answers
    // false when none is left.
    Repeat("the last reward", [this] { return Press("Claim"); });
}

void PlainPlayer::VisitLeagues() {
    const auto isDue = [] { return GlobalLeaderboard::RatingManager::Instance().PendingRewards() > 0; };
    GoHome();
    if (!isDue() || !Press("LeaderboardTab/Open"))
        return;
    // Nothing is claimed here directly: the reward comes as a popup, which `HandleInterruptions`
    // sends away.
    Repeat("the league's reward", [&] {
        _driver.Wait(Moment);
        HandleInterruptions();
        return isDue();
    });
}

void PlainPlayer::VisitShop() {
    GoHome();
    if (!FeelsLikeBrowsing() || !Press("ShopTab/Open"))
        return;
    if (ScrollTo("free_gems/Buy"))
        Press("free_gems/Buy");
    // Gems are counted after the free ones were asked for: 190 and a gift of 10 would already be
    // plenty.
    if (Gems() >= PlentyOfGems && ScrollTo("cash_1/Buy"))
        Press("cash_1/Buy");
}

void PlainPlayer::VisitBoosters() {
    constexpr const char* LastSlot = "Slots/Slot3/Button";
    GoHome();
    if (!FeelsLikeBrowsing() || !Press("BoostersTab/Open"))
        return;
    Press("PacksTab");
    if (Gems() >= PlentyOfGems)
        Press("medium_pack/Buy");
    else
        Press(FeelsLikeAnAd() ? "ads_pack/Buy" : "small_pack/Buy");
    Press("InventoryTab");
    // The last slot shows a price while it is still to be bought; without this check the press
    // would go to a slot already owned.
    if (Gems() >= PlentyOfGems && _driver.IsOnScreen(fmt::format("{}/Price", LastSlot)))
        Press(LastSlot);
    Repeat("the last free slot", [this] { return Press("\"EQUIP\""); });
}

void PlainPlayer::VisitSkins() {
    GoHome();
    // Both whims must agree, with chances of 0.25 and 0.3, so about 7 or 8 visits in 100 reach the
    // hangar.
    if (FeelsLikeBrowsing() && FeelsLikeAnAd() && Press("HangarTab/Open") && Press("SkinsTab"))
        Press("ForAds/Watch");
}

void PlainPlayer::ResearchTalents() {
    using namespace Talents;
    const auto& talents = ServicesProcessor::Instance().Get<TalentsService>();
    const auto isDue = [&](const auto& talent) {
        return talents.StatusOf(*talent) == TalentResearchStatus::CanResearch && talents.CanPayFor(*talent);
    };
    GoHome();
    if (talents.GetAvailableToResearchTalentsAmount() == 0 || !Press("HangarTab/Open") || !Press("TalentsTab"))
        return;
    // Checked for each talent just before it is pressed, because paying for one can leave too
    // little for the next or change its status.
    for (const auto& talent : ConfigManager::Master()._talentConfigsContainer->_talentConfigs)
        if (isDue(talent) && Press(talent->_id) && Press("Research") && FeelsLikeAnAd())
            Press("SkipResearch");
}

void PlainPlayer::TakeAnOffer() {
    constexpr std::string_view Offers[] = {"AutoTap", "TapMultiplier", "IncomeBoost", "PartOffer", "IncomeOffer"};
    GoHome();
    // The offer is drawn without looking at the screen. If that one is not there, `Press` does
    // nothing and no other is tried.
    if (FeelsLikeAnAd())
        Press(Offers[_whim.Range(0, int(std::size(Offers)))]);
}

} // namespace QuorvexGames::Drive
