/*
 * Keeps the saved counters behind the shops: a record per product id with its cooldown, purchases
 * and ad progress, and one record of ad views and badge state. The setters write through Store,
 * and the same fields are listed in RECORD. PreviousPurchases picks the bonus in
 * BaseMarketProduct, so CountPurchase also moves a product on to its next bonus entry.
 */
#pragma once

#include "data/saves/DataContainer.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

namespace QuorvexGames::Valdrune::Shops {

class ProductHistory final : public IChanging<std::string> {
public:
    /// When its cooldown ends.
    DateTime Timestamp() const { return DateTime::FromTicks(_timestamp); }
    std::uint32_t PreviousPurchases() const { return _previousPurchases; }
    /// The ads watched towards the next purchase.
    std::uint32_t AttemptsToReceive() const { return _attemptsToReceive; }

    void SetTimestamp(DateTime moment) { Store(_timestamp, moment.Ticks()); }
    // Stops at the top instead of wrapping: at 4294967295 the unsigned sum is 0, std::max keeps
    // the old count, and the first-purchase bonuses do not start again.
    void CountPurchase() { Store(_previousPurchases, std::max(_previousPurchases, _previousPurchases + 1)); }
    void SetAttemptsToReceive(std::uint32_t attempts) { Store(_attemptsToReceive, attempts); }

private:
    std::int64_t _timestamp = 0;
    std::uint32_t _previousPurchases = 0;
    std::uint32_t _attemptsToReceive = 0;

    RECORD(ProductHistory, (), _id, _timestamp, _previousPurchases, _attemptsToReceive)
};

class ProductHistoryContainer final : public DataContainer<std::string, ProductHistory> {
    RECORD(ProductHistoryContainer, (DataContainer))
};

/// What the shops' badges go by.
class StoreDataContainer final : public ISaveData {
public:
    /// Purchases with ads in each shop.
    int StoreAdViews() const { return _storeAdViews; }
    int BoosterStoreAdViews() const { return _boosterStoreAdViews; }
    /// While set, only a free pack earns the boosters' tab a badge.
    bool FirstNotifAfterFreeShown() const { return _firstNotifAfterFreeShown; }

    // Adding 1.0 makes the sum a double, so the addition itself cannot overflow int.
    void CountStoreAdView() { Store(_storeAdViews, RoundToInt(_storeAdViews + 1.0)); }
    void CountBoosterStoreAdView() { Store(_boosterStoreAdViews, RoundToInt(_boosterStoreAdViews + 1.0)); }
    void SetFirstNotifAfterFreeShown(bool isShown) { Store(_firstNotifAfterFreeShown, isShown); }

private:
    int _storeAdViews = 0;
    int _boosterStoreAdViews = 0;
    bool _firstNotifAfterFreeShown = false;

    RECORD(StoreDataContainer, (), _storeAdViews, _boosterStoreAdViews, _firstNotifAfterFreeShown)
};

} // namespace QuorvexGames::Valdrune::Shops
