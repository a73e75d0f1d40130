/*
 * Picks how bought rewards are granted and shown. A single currency goes to the UI manager with a
 * flying effect, a single NoAds to the battle pass's claimer, and boosters, skins or mixed lists
 * to the battle pass's preview. GrantsAll tells beforehand whether that choice covers the whole
 * list, and Product::Validate relies on it, so the two must change together.
 */
#include "shop/products/RewardIntroducers.h"

#include "engine/storage/EnumNames.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "ui/widgets/RewardAttractionView.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune::Shops {

namespace {

RewardType FirstKind(std::span<const Reward> rewards) {
    return rewards.empty() ? RewardType::None : rewards.front()._rewardType;
}

/// Boosters, skins and lists of mixed kinds.
bool NeedsPopup(std::span<const Reward> rewards) {
    // An empty list has the kind None and a count of 0 < 0, so it needs no popup. Two currencies
    // need none either (2 < 2), while a currency with a NoAds does (1 < 2).
    const RewardType kind = FirstKind(rewards);
    return kind == RewardType::Booster || kind == RewardType::Skin ||
           std::ranges::count(rewards, kind, &Reward::_rewardType) < std::ssize(rewards);
}

} // namespace

RewardIntroducerFactory::RewardIntroducerFactory(RewardAttractionPool& attractionViews, UIManager& uiManager,
                                                 BattlePassManager& battlePassManager)
    : _rewardAttractionViewByTypePool(attractionViews), _uiManager(uiManager), _battlePassManager(battlePassManager) {}

bool RewardIntroducerFactory::GrantsAll(std::span<const Reward> rewards) {
    const RewardType kind = FirstKind(rewards);
    // Comes first, because a None among other kinds makes a mixed list, which NeedsPopup would
    // accept.
    if (std::ranges::count(rewards, RewardType::None, &Reward::_rewardType) > 0)
        return false;
    // Outside the popup just the front reward is handed out, hence the size of exactly 1.
    return NeedsPopup(rewards) || (rewards.size() == 1 && (kind == RewardType::Currency || kind == RewardType::NoAds));
}

Task<std::vector<Reward>> RewardIntroducerFactory::GetIntroducerByProductData(std::vector<Reward> rewards,
                                                                              Vec3 position) const {
    if (NeedsPopup(rewards))
        return MultiEntitiesIntroducer(std::move(rewards));
    switch (FirstKind(rewards)) {
    case RewardType::Currency: return CurrencyIntroducer(rewards.front(), position);
    case RewardType::NoAds: return NoAdsIntroducer(rewards.front());
    // This function is not a coroutine, so it throws at the call itself and not when the task is
    // awaited.
    default: throw std::out_of_range("Unnkown reward " + EnumName(FirstKind(rewards)));
    }
}

// Takes the reward by value: the coroutine's own copy does not depend on the caller's vector,
// which is gone once the caller returns.
Task<std::vector<Reward>> RewardIntroducerFactory::CurrencyIntroducer(Reward reward, Vec3 position) const {
    _uiManager->AddCurrency(reward._currency, reward.FullValue());
    RewardAttractionExtension::Play(_rewardAttractionViewByTypePool, reward._currency, position);
    co_return std::vector{reward};
}

Task<std::vector<Reward>> RewardIntroducerFactory::NoAdsIntroducer(Reward reward) const {
    _battlePassManager->Claimer().ClaimReward(reward);
    co_return std::vector{reward};
}

Task<std::vector<Reward>> RewardIntroducerFactory::MultiEntitiesIntroducer(std::vector<Reward> rewards) const {
    return _battlePassManager->PreviewRewardsAsync(std::move(rewards));
}

} // namespace QuorvexGames::Valdrune::Shops
