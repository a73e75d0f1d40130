#pragma once

#include "core/async/IInitializer.h"
#include "shop/prices/IPrice.h"

namespace QuorvexGames::Valdrune::Shops {

/// The shops' way to the app store. Products are named by their store id.
class IPaymentService : public Object {
public:
    /// Once for each attempt.
    Event<const std::string&, PurchaseResult> PurchaseResultAcquired;
    Event<const std::string&> PurchaseRestored;

    virtual Common::Initialization::IInitializer& Initializator() = 0;
    virtual void BuyProduct(const std::string& id) = 0;
    virtual void RestoreTransactions() = 0;
    virtual Platform::ProductType GetProductType(const std::string& id) const = 0;
    /// An ISO 4217 code.
    virtual std::string GetProductCurrency(const std::string& id) const = 0;
    virtual float GetProductPrice(const std::string& id) const = 0;

    Task<PurchaseResult> BuyProductAsync(std::string id);
};

/// Restores what is owned as soon as it has reached the store.
class PaymentService final : public IPaymentService, public Common::Initialization::IInitializer {
public:
    using Status = Common::Initialization::InitializationStatuses;

    /// Whether the player has had that product. Every restoration grants it again, so those are left out.
    std::function<bool(const std::string& id)> IsDelivered;

    explicit PaymentService(Platform::IStore& store) : _store(store) {}

    Status CurrentStatus() const override { return _status; }
    void Initialize() override;

    IInitializer& Initializator() override { return *this; }
    void BuyProduct(const std::string& id) override;
    void RestoreTransactions() override;
    Platform::ProductType GetProductType(const std::string& id) const override { return ProductOf(id).Type; }
    std::string GetProductCurrency(const std::string& id) const override { return ProductOf(id).Currency; }
    float GetProductPrice(const std::string& id) const override { return ProductOf(id).Price; }

private:
    const Platform::StoreProduct& ProductOf(const std::string& id) const;

    Platform::IStore& _store;
    Status _status = Status::NotInitialized;
};

} // namespace QuorvexGames::Valdrune::Shops
