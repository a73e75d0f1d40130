#pragma once

#include "services/analytics/IAnalytics.h"

namespace QuorvexGames::Platform {
enum class MediationNetwork;
}

namespace QuorvexGames::Common::Analytics {

/// The attribution sink, for purchases and paid impressions.
class AttributionWrapper final : public IAnalytics, public IAdImpressionAnalytics {
public:
    void SendEvent(const std::string& eventName, const EventParameters& parameters, bool doSendBuffer = false) override;
    void SendImpression(const Ads::AdRevenue& revenue) override;

private:
    /// A float is taken for a price, and gets two decimals.
    static std::string Convert(const ParameterValue& value);
    /// Throws for a platform that the service has no code for.
    static Platform::MediationNetwork GetMediation(const Ads::AdRevenue& revenue);
};

namespace AttributionAnalyticsExtensions {

/// `iso` is the currency's code.
void SendAttributionPurchase(IAnalytics& manager, const std::string& productId, float price, const std::string& iso);

} // namespace AttributionAnalyticsExtensions

} // namespace QuorvexGames::Common::Analytics
