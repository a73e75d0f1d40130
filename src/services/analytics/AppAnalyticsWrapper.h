#pragma once

#include "engine/base/Object.h"
#include "services/analytics/IAnalytics.h"

#include <optional>

namespace QuorvexGames::Common::Analytics {

/// The app-analytics and crash-reporting sink. It drops events until the suite has found its dependencies.
class AppAnalyticsWrapper final : public IAnalytics, public IAdImpressionAnalytics, public Object {
public:
    AppAnalyticsWrapper();

    void SendEvent(const std::string& eventName, const EventParameters& parameters, bool doSendBuffer = false) override;
    void SendImpression(const Ads::AdRevenue& revenue) override;

private:
    void OnDependenciesChecked(bool areAvailable, const std::string& status);
    void SendImpressionEvent(const Ads::AdRevenue& revenue);
    void SendPurchaseEvent(const Ads::AdRevenue& revenue);
    /// The suite takes texts, doubles and 64-bit integers. A float is widened; anything else is refused with a warning.
    static std::optional<Platform::EventParameter> CreateParameter(const std::string& key, const ParameterValue& value);

    bool _isInit = false;
};

} // namespace QuorvexGames::Common::Analytics
