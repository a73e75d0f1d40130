#pragma once

#include "shop/prices/IPrice.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}

namespace QuorvexGames::Valdrune {
class DataManager;
}

namespace QuorvexGames::Valdrune::Shops {

class IPaymentService;

/// Makes the plain prices: nothing, a currency, a rewarded ad or money.
class PriceFactory {
public:
    PriceFactory(IPaymentService& paymentService, Common::Ads::AdManager& adManager, DataManager& dataManager)
        : _paymentService(paymentService), _adManager(adManager), _dataManager(dataManager) {}

    PricePtr GetPrice(const PriceData& data) const { return GetPriceByType(data, data._type); }
    /// Throws `std::out_of_range` for `Combined`.
    PricePtr GetPriceByType(const PriceData& data, PriceType kind) const;

private:
    IPaymentService& _paymentService;
    Common::Ads::AdManager& _adManager;
    DataManager& _dataManager;
};

} // namespace QuorvexGames::Valdrune::Shops
