#pragma once

#include "engine/base/DateTime.h"
#include "shop/prices/IPrice.h"

namespace QuorvexGames::Valdrune {
class DataManager;
}

namespace QuorvexGames::Valdrune::Shops {

class PriceFactory;
class ProductHistory;
struct Product;

/// Stands for one of the prices it owns. Whatever any of them announces, it announces again with its own value.
class PriceDecorator : public IPrice {
public:
    std::string LocalizedPrice() const override { return DecoratedPrice().LocalizedPrice(); }
    PriceStatus IsAvailable() const override { return DecoratedPrice().IsAvailable(); }
    PriceType Type() const override { return DecoratedPrice().Type(); }
    Task<PurchaseResult> PayAsync() override { return DecoratedPrice().PayAsync(); }

protected:
    void Decorate(PricePtr price);
    virtual IPrice& DecoratedPrice() const { return *_decorators.front(); }
    void OnAvailabilityChanged() { AvailabilityChanged.Raise(IsAvailable()); }
    void OnLocalizedPriceChanged() { LocalizedPriceChanged.Raise(LocalizedPrice()); }

    std::vector<PricePtr> _decorators;
};

/// Unavailable for a while after each payment, also across restarts; its text is then the time left. However the wall
/// clock is set, the time left is never longer than the cooldown.
class PriceCountdownDecorator final : public PriceDecorator {
public:
    PriceCountdownDecorator(PricePtr price, ProductHistory& productHistory, float cooldownDuration);

    bool IsCooldownOver() const { return _remainingCounter.Ticks <= 0; }
    std::string LocalizedPrice() const override;
    PriceStatus IsAvailable() const override;
    Task<PurchaseResult> PayAsync() override;

private:
    void RefreshCounter();
    Task<> StartCooldownAsync();

    ProductHistory& _productHistory;
    float _cooldownDuration; ///< Seconds.
    TimeSpan _remainingCounter;
};

/// Makes one purchase of several payments, whose count survives restarts.
class PriceCompositeDecorator final : public PriceDecorator {
public:
    PriceCompositeDecorator(PricePtr decoratedPrice, ProductHistory& productHistory, std::uint32_t attemptsToReceive);

    std::string LocalizedPrice() const override;
    Task<PurchaseResult> PayAsync() override;

private:
    ProductHistory& _productHistory;
    std::uint32_t _attemptsToReceive;
};

/// Is the first of its alternatives that is not cooling down, or else the last.
class CombinedPriceDecorator final : public PriceDecorator {
public:
    explicit CombinedPriceDecorator(std::vector<PricePtr> decorators);

    /// The first alternative of that kind, or null.
    IPrice* GetInternalPrice(PriceType kind) const;

private:
    IPrice& DecoratedPrice() const override;
};

/// Builds a product's whole price.
class PriceDecoratorFactory {
public:
    static constexpr float DefaultDelayBetweenAds = 10; ///< Seconds.

    PriceDecoratorFactory(DataManager& dataManager, const PriceFactory& priceFactory)
        : _dataManager(dataManager), _priceFactory(priceFactory) {}

    PricePtr GetDecorator(const Product& product) const;

private:
    PricePtr CombineDecorators(const Product& product) const;
    PricePtr Stack(const Product& product, PriceType kind, const std::string& historyId, float cooldown) const;

    DataManager& _dataManager;
    const PriceFactory& _priceFactory;
};

} // namespace QuorvexGames::Valdrune::Shops
