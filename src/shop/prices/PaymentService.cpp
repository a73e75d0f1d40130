/*
 * Connects to the store, hands purchases to it and announces their outcomes as events, which
 * BuyProductAsync turns into a result that can be awaited.
 */
#include "shop/prices/PaymentService.h"

#include "engine/base/Log.h"

namespace QuorvexGames::Valdrune::Shops {

Task<PurchaseResult> IPaymentService::BuyProductAsync(std::string id) {
    std::optional<PurchaseResult> result;
    const Object subscriber;
    // Subscribed before the purchase starts, so that an outcome raised from within BuyProduct is
    // not missed. Outcomes for other ids are only logged.
    PurchaseResultAcquired.Subscribe(&subscriber, [&](const std::string& boughtId, PurchaseResult outcome) {
        Log::Info("OnPurchased({}, {})", boughtId, outcome.IsSuccess() ? "True" : "False");
        if (boughtId == id && !result)
            result = outcome;
    });
    BuyProduct(id);
    co_await WaitUntil([&] { return result.has_value(); });
    co_return *result;
}

// May be called repeatedly, as each store price does: one connection attempt runs at a time, and a
// failed one returns to NotInitialized, so a later call tries again.
void PaymentService::Initialize() {
    if (_status != Status::NotInitialized)
        return;
    StatusChanged.Raise(_status = Status::InProgress);
    _store.Connect([this](bool isConnected) {
        StatusChanged.Raise(_status = isConnected ? Status::Initialized : Status::NotInitialized);
        if (isConnected)
            RestoreTransactions();
    });
}

void PaymentService::BuyProduct(const std::string& id) {
    _store.Buy(id, [this, id](std::optional<Platform::PurchaseFailureReason> failure) {
        PurchaseResultAcquired.Raise(id, failure ? PurchaseResult{.Failure = failure} : PurchaseResult::Validated());
    });
}

void PaymentService::RestoreTransactions() {
    // Without an IsDelivered callback, everything owned is announced.
    for (const std::string& id : _store.Owned())
        if (!IsDelivered || !IsDelivered(id))
            PurchaseRestored.Raise(id);
}

const Platform::StoreProduct& PaymentService::ProductOf(const std::string& id) const {
    if (const Platform::StoreProduct* product = _store.Find(id))
        return *product;
    Fail("The store has no product \"{}\"", id);
}

} // namespace QuorvexGames::Valdrune::Shops
