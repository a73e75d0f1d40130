/*
 * Grants purchases that the payment service reports as restored. A product that touches the
 * boosters tutorial is stored as a pending entry until the tutorial reaches WindowClosed; others
 * are granted at once. Both ways end in AcceptReward, which claims the rewards and counts the
 * purchase.
 */
#include "shop/PurchaseRestoration.h"

#include "data/DataManagerFiles.h"
#include "engine/base/Log.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "shop/BaseShop.h"
#include "shop/prices/PaymentService.h"

namespace QuorvexGames::Valdrune::Shops {

// The id is taken by value, so it is still valid for the base call after the entry is removed.
void PendingRewardsContainer::OnItemChanged(std::string id) {
    if (Get(id).IsComplete()) {
        Log::Info("PendingRewardsContainer.Remove({})", id);
        Remove(id);
    }
    DataContainer::OnItemChanged(id);
}

PurchaseRestoration::PurchaseRestoration(IPaymentService& paymentService, DataManager& dataManager,
                                         IRewardClaimer& claimer, BaseShop& itemsShop, BaseShop& boostersShop)
    : _dataManager(dataManager),
      _pendingRewards(dataManager.Register<PendingRewardsContainer>("promised_rewards_data")),
      _claimer(claimer),
      _itemsShop(itemsShop),
      _boostersShop(boostersShop) {
    paymentService.PurchaseRestored.Subscribe(this, &PurchaseRestoration::ProcessPurchaseRestoring);
    dataManager.OnBoostersTutorialChanged.Subscribe(this, &PurchaseRestoration::RestorePendingRewards);
}

BaseMarketProduct* PurchaseRestoration::GetProduct(const std::string& id) const {
    BaseMarketProduct* product = _itemsShop.GetProduct(id);
    return product ? product : _boostersShop.GetProduct(id);
}

// A waiting entry counts as delivered although its rewards are still to come.
bool PurchaseRestoration::IsDelivered(const std::string& id) const {
    const BaseMarketProduct* product = GetProduct(id);
    return _pendingRewards.Contains(id) || (product && product->History.PreviousPurchases() > 0);
}

void PurchaseRestoration::ProcessPurchaseRestoring(const std::string& id) {
    BaseMarketProduct* product = GetProduct(id);
    // An id that neither shop sells is ignored.
    if (!product)
        return;
    const auto& rewards = product->Meta._rewards;
    const bool touchesTutorial = product->Meta._id == StarterPackId ||
                                 std::ranges::count(rewards, RewardType::Booster, &Reward::_rewardType) > 0;
    if (!touchesTutorial || _dataManager.BoostersTutorialState.Get() >= BoostersTutorialStep::WindowClosed)
        return AcceptReward(product);

    _pendingRewards.Get(id).SetComplete(false); // Making the entry would not save it.
    // NoAds does not wait for the tutorial. AcceptReward later claims the full list, this reward
    // included.
    for (const Reward& reward : rewards)
        if (reward._rewardType == RewardType::NoAds)
            _claimer.ClaimReward(reward);
}

// Null is accepted because a stored entry may name a product that neither shop has any more. The
// purchase is counted before the marks are refreshed, as they read that count.
void PurchaseRestoration::AcceptReward(BaseMarketProduct* product) {
    if (!product)
        return;
    // The claimer refuses a pack that has not been opened.
    _claimer.ClaimRewards(BattlePassManager::Reconvert(product->WithBonus(product->Meta._rewards)));
    product->History.CountPurchase();
    _itemsShop.TrySetShopItemsPurchasedState();
}

void PurchaseRestoration::RestorePendingRewards(BoostersTutorialStep step) {
    if (step < BoostersTutorialStep::WindowClosed)
        return;
    for (PendingReward* entry : _pendingRewards.Entries()) {
        if (!entry->IsComplete())
            AcceptReward(GetProduct(entry->Id()));
        // Set after the grant, so an entry whose grant throws stays pending. Completing it makes
        // the container drop it, which keeps a later tutorial step from granting it twice. Entries
        // without a product are dropped too.
        entry->SetComplete(true);
    }
}

} // namespace QuorvexGames::Valdrune::Shops
