/*
 * Passes each successful purchase result on to attribution analytics, asking the payment service
 * for the product's price and currency at that moment.
 */
#pragma once

#include "services/analytics/AttributionWrapper.h"
#include "shop/prices/PaymentService.h"
namespace QuorvexGames::Valdrune::Shops {

/// Reports every purchase made with real money.
class PurchaseAttributionTracker final : public Object {
public:
    PurchaseAttributionTracker(IPaymentService& payment, IAnalytics& analytics) {
        // The handler keeps references to both services, so they must outlive the subscription.
        payment.PurchaseResultAcquired.Subscribe(this, [&](const std::string& id, PurchaseResult result) {
            if (result.IsSuccess())
                Common::Analytics::AttributionAnalyticsExtensions::SendAttributionPurchase(
                    analytics, id, payment.GetProductPrice(id), payment.GetProductCurrency(id));
        });
    }
};

} // namespace QuorvexGames::Valdrune::Shops
