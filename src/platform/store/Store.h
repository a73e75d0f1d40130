#pragma once

#include "engine/storage/Record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace QuorvexGames::Platform {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription)

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction
};

struct StoreProduct {
    std::string Id, Title;
    ProductType Type = ProductType::Consumable;
    float Price = 0;
    std::string Currency; ///< Its ISO 4217 code.

    RECORD(StoreProduct, (), Id, Title, Type, Price, Currency)
};

/// The app store. Each callback is called exactly once, on a later frame.
class IStore {
public:
    /// Without a reason the purchase has succeeded.
    using PurchaseCallback = std::function<void(std::optional<PurchaseFailureReason>)>;

    virtual ~IStore() = default;
    virtual void Connect(std::function<void(bool isConnected)> done) = 0;
    /// Null for an unknown id.
    virtual const StoreProduct* Find(const std::string& id) const = 0;
    virtual void Buy(const std::string& id, PurchaseCallback done) = 0;
    /// The ids of what was bought for good.
    virtual std::vector<std::string> Owned() const = 0;
};

} // namespace QuorvexGames::Platform
