#pragma once

#include "data/rewards/Reward.h"
#include "data/saves/DataContainer.h"

namespace QuorvexGames::Valdrune {
class DataManager;
}

namespace QuorvexGames::Valdrune::Shops {

class BaseShop;
class IPaymentService;
struct BaseMarketProduct;

/// A restored purchase that waits for the boosters tutorial, by its store id.
class PendingReward final : public IChanging<std::string> {
public:
    bool IsComplete() const { return _isComplete; }
    void SetComplete(bool isComplete) { Store(_isComplete, isComplete); }

private:
    bool _isComplete = false;

    RECORD(PendingReward, (), _id, _isComplete)
};

/// Entries go when they are completed.
class PendingRewardsContainer final : public DataContainer<std::string, PendingReward> {
public:
    bool Contains(const std::string& id) { return Find(id) != nullptr; }

private:
    void OnItemChanged(std::string id) override;

    RECORD(PendingRewardsContainer, (DataContainer))
};

/// Grants what the store restores. Boosters and the starter pack wait until the boosters tutorial has had its say.
class PurchaseRestoration final : public Object {
public:
    static constexpr std::string_view StarterPackId = "starterpack";

    PurchaseRestoration(IPaymentService& paymentService, DataManager& dataManager, IRewardClaimer& claimer,
                        BaseShop& itemsShop, BaseShop& boostersShop);

    /// Whether the history holds a purchase of that store id, or one is waiting.
    bool IsDelivered(const std::string& id) const;

private:
    void ProcessPurchaseRestoring(const std::string& id);
    BaseMarketProduct* GetProduct(const std::string& id) const;
    void AcceptReward(BaseMarketProduct* product);
    void RestorePendingRewards(BoostersTutorialStep step);

    DataManager& _dataManager;
    PendingRewardsContainer& _pendingRewards;
    IRewardClaimer& _claimer;
    BaseShop& _itemsShop;
    BaseShop& _boostersShop;
};

} // namespace QuorvexGames::Valdrune::Shops
