/*
 * Makes the basic prices that the decorators wrap: free, in-game currency, rewarded ad and store
 * product. They share a base that keeps the text and status and announces changes, and differ in
 * how they pay and in which service updates them.
 */
#include "shop/prices/PriceFactory.h"

#include "core/text/LocalizationExtensions.h"
#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "services/ads/AdManager.h"
#include "shop/prices/PaymentService.h"

namespace QuorvexGames::Valdrune::Shops {

namespace {

using Common::Ads::AdManager;
using Common::Initialization::InitializationStatuses;

/// Announces its text and its status when they really change.
class PriceBase : public IPrice {
public:
    PriceBase(PriceType type, std::string text) : _type(type), _localizedPrice(std::move(text)) {}

    std::string LocalizedPrice() const final { return _localizedPrice; }
    PriceStatus IsAvailable() const final { return _isAvailable; }
    PriceType Type() const final { return _type; }

protected:
    void SetLocalizedPrice(const std::string& text) {
        // The new text is stored before the event is raised, so a handler that asks for
        // LocalizedPrice already gets it. The old one, returned by exchange, serves for the
        // comparison.
        if (std::exchange(_localizedPrice, text) != text)
            LocalizedPriceChanged.Raise(text);
    }

    void SetAvailable(PriceStatus status) {
        if (std::exchange(_isAvailable, status) != status)
            AvailabilityChanged.Raise(status);
    }

private:
    PriceType _type;
    std::string _localizedPrice;
    // Stays so for a price that never calls SetAvailable.
    PriceStatus _isAvailable = PriceStatus::Initialized;
};

class PriceFree final : public PriceBase {
public:
    explicit PriceFree(std::string text) : PriceBase(PriceType::Free, std::move(text)) {}

    // Gives its result a frame later instead of within the call.
    Task<PurchaseResult> PayAsync() override {
        co_await NextFrame();
        co_return PurchaseResult::Validated();
    }
};

class CurrencyPrice final : public PriceBase {
public:
    // The base is initialised first, so the text is made from the value before priceData is moved
    // into the member.
    CurrencyPrice(PriceData priceData, Treasury& treasury)
        : PriceBase(PriceType::Currency, std::to_string(priceData._currencyValue)),
          _treasury(treasury),
          _priceData(std::move(priceData)) {}

    Task<PurchaseResult> PayAsync() override {
        // Success is reported once Spend returns, so whether the player can afford it has to be
        // settled before paying.
        _treasury.Spend(_priceData._currency, _priceData._currencyValue);
        co_return PurchaseResult::Validated();
    }

private:
    Treasury& _treasury;
    PriceData _priceData;
};

class WatchAds final : public PriceBase {
public:
    WatchAds(AdManager& service, std::string id)
        : PriceBase(PriceType::Ads, ""), _service(service), _id(std::move(id)) {
        // The event tells only of later changes, so the present state is asked for directly.
        OnAvailabilityChanged(service.IsRewardedAvailable());
        service.RewardedAvailabilityChanged.Subscribe(this, &WatchAds::OnAvailabilityChanged);
    }

    Task<PurchaseResult> PayAsync() override {
        // An ad that was not completed becomes a failure, so neither a cooldown nor a counted
        // attempt follows from it.
        if (co_await _service.TryShowRewardedAsync(_id))
            co_return PurchaseResult::Validated();
        co_return PurchaseResult{.Failure = Platform::PurchaseFailureReason::ProductUnavailable};
    }

private:
    void OnAvailabilityChanged(bool available) {
        SetAvailable(available ? PriceStatus::Initialized : PriceStatus::Loading);
    }

    AdManager& _service;
    std::string _id;
};

class RealMoney final : public PriceBase {
public:
    RealMoney(IPaymentService& service, std::string id)
        : PriceBase(PriceType::InApp, Localize(LoadingLocKey)), _service(service), _id(std::move(id)) {
        // The order covers each state of the service. If it is already connected, the direct call
        // sets the price at once; if not, the subscription is in place before Initialize can
        // report a connection.
        auto& initializer = service.Initializator();
        initializer.StatusChanged.Subscribe(this, &RealMoney::OnServiceInitialized);
        OnServiceInitialized(initializer.CurrentStatus());
        initializer.Initialize();
    }

    Task<PurchaseResult> PayAsync() override { return _service.BuyProductAsync(_id); }

private:
    // Other statuses leave the loading text in place, since the store's product can be looked up
    // only after connecting.
    void OnServiceInitialized(InitializationStatuses status) {
        if (status == InitializationStatuses::Initialized)
            SetLocalizedPrice(FormatStorePrice(_service.GetProductPrice(_id), _service.GetProductCurrency(_id)));
    }

    IPaymentService& _service;
    std::string _id;
};

} // namespace

// The kind is passed apart from the data because a combined product asks for each of its
// alternatives with the same data, whose own type is Combined. Combined itself has no basic price
// and throws, as does any unknown value.
PricePtr PriceFactory::GetPriceByType(const PriceData& data, PriceType kind) const {
    switch (kind) {
    case PriceType::Free: return std::make_unique<PriceFree>(Localize(FreeLocKey));
    case PriceType::InApp: return std::make_unique<RealMoney>(_paymentService, data._id);
    case PriceType::Currency: return std::make_unique<CurrencyPrice>(data, _dataManager.GetTreasury());
    case PriceType::Ads: return std::make_unique<WatchAds>(_adManager, data._id);
    default: throw std::out_of_range("data");
    }
}

} // namespace QuorvexGames::Valdrune::Shops
