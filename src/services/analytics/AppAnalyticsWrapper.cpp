/*
 * Feeds the app-analytics suite with events and ad revenue. The constructor starts a dependency
 * check, and its callback opens the gate that SendEvent tests. Past that gate, parameters are
 * converted one by one and the accepted ones are reported together. An ad impression takes the
 * same path as two ordinary events.
 */
#include "services/analytics/AppAnalyticsWrapper.h"

#include "engine/base/Log.h"
#include "platform/OutsideServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/ads/AdRevenue.h"

namespace QuorvexGames::Common::Analytics {

AppAnalyticsWrapper::AppAnalyticsWrapper() {
    // The answer may come after this object is gone, so the callback holds a Ref and tests it
    // before use.
    Platform::Outside().AppAnalytics.CheckDependencies(
        [self = Ref(this)](bool areAvailable, const std::string& status) {
            if (self)
                self->OnDependenciesChecked(areAvailable, status);
        });
}

// On failure `_isInit` stays false, and later events are dropped with a warning for the rest of
// this object's life.
void AppAnalyticsWrapper::OnDependenciesChecked(bool areAvailable, const std::string& status) {
    if (!areAvailable)
        return Log::Error("Could not resolve the app-analytics suite's dependencies: {}", status);
    Platform::IAppAnalytics& suite = Platform::Outside().AppAnalytics;
    _isInit = true;
    suite.ReportUncaughtExceptionsAsFatal();
    suite.SetCollectionEnabled(true);
    Log::Info("AppAnalyticsWrapper was successfully initialized");
    suite.RequestInstallationId([](const std::string& id) { Log::Info("Installations token {}", id); });
}

// The unnamed last argument is ignored: a request to send the buffer has no effect on this sink.
void AppAnalyticsWrapper::SendEvent(const std::string& eventName, const EventParameters& parameters, bool) {
    if (!_isInit)
        return Log::Warning("Cold not SendEvent {} - AppAnalyticsWrapper not initialized", eventName);
    Log::Info("SendEvent({})", eventName);
    EventParameters accepted;
    // A refused parameter doesn't stop the event. With "level" = 3 as a 64-bit integer, "price" =
    // 0.5 as a float and a third value missing, the event goes out with 3 and the double 0.5.
    for (const auto& [key, value] : parameters)
        if (const auto parameter = CreateParameter(key, value))
            accepted.push_back(*parameter);
    try {
        Platform::Outside().AppAnalytics.Report(eventName, accepted);
    } catch (const std::exception& error) {
        Log::Warning("Could not send {} to the app-analytics suite: {}", eventName, error.what());
    }
}

std::optional<Platform::EventParameter> AppAnalyticsWrapper::CreateParameter(const std::string& key,
                                                                             const ParameterValue& value) {
    // The variant is matched by exact type, so a float needs its own branch; the check for double
    // below would not catch it.
    if (const auto* real = std::get_if<float>(&value))
        return {{key, double(*real)}};
    if (std::holds_alternative<double>(value) || std::holds_alternative<std::int64_t>(value) ||
        std::holds_alternative<std::string>(value))
        return {{key, value}};
    // The visit names the type actually held, which also covers a missing value and a nested list.
    Log::Warning("Could not generate Parameter for {}: {}", key,
                 std::visit([](const auto& held) { return TypeName(typeid(held)); }, value));
    return std::nullopt;
}

// One paid impression becomes two events carrying the same value and currency, so adding up both
// event names would count the revenue twice.
void AppAnalyticsWrapper::SendImpression(const Ads::AdRevenue& revenue) {
    SendImpressionEvent(revenue);
    SendPurchaseEvent(revenue);
}

void AppAnalyticsWrapper::SendImpressionEvent(const Ads::AdRevenue& revenue) {
    SendEvent("ad_impression", {{"ad_platform", revenue.Platform},
                                {"ad_source", revenue.Network},
                                {"ad_unit_name", revenue.UnitId},
                                {"ad_format", revenue.Format},
                                {"value", revenue.Value},
                                {"currency", revenue.Currency}});
}

// The unit and network go under other keys here than in the impression event, so the two lists
// can't be shared.
void AppAnalyticsWrapper::SendPurchaseEvent(const Ads::AdRevenue& revenue) {
    SendEvent("purchase", {{"value", revenue.Value},
                           {"currency", revenue.Currency},
                           {"adUnitIdentifier", revenue.UnitId},
                           {"networkName", revenue.Network},
                           {"location", revenue.Location}});
}

} // namespace QuorvexGames::Common::Analytics
