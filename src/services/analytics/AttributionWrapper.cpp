/*
 * Sends events and ad revenue to the attribution service, turning event values into text first.
 * SendEvent builds the converted list and a readable copy for the log in one pass. Impressions
 * skip that conversion and go out as a typed revenue record.
 */
#include "services/analytics/AttributionWrapper.h"

#include "engine/base/Log.h"
#include "platform/OutsideServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/ads/AdRevenue.h"

namespace QuorvexGames::Common::Analytics {

// The buffer argument is ignored by this sink.
void AttributionWrapper::SendEvent(const std::string& eventName, const EventParameters& parameters, bool) {
    EventParameters values;
    std::string lines;
    for (const auto& [key, value] : parameters) {
        const std::string text = Convert(value);
        values.push_back({key, text});
        lines += fmt::format("\n{} = {}", key, text);
    }
    try {
        Platform::Outside().Attribution.Report(eventName, values);
    } catch (const std::exception& error) {
        Log::Warning("Could not send {} to the attribution service: {}", eventName, error.what());
    }
    Log::Info("AttributionWrapper sent event {}:{}", eventName, lines);
}

void AttributionWrapper::SendImpression(const Ads::AdRevenue& revenue) {
    // The amount stays a number here, so the two-decimal rounding of Convert doesn't touch ad
    // revenue.
    const Platform::AttributedRevenue record{revenue.Network, GetMediation(revenue), revenue.Currency, revenue.Value};
    try {
        Platform::Outside().Attribution.ReportAdRevenue(record, {{"adUnitIdentifier", revenue.UnitId}});
    } catch (const std::exception& error) {
        Log::Warning("Could not send ad revenue to the attribution service: {}", error.what());
    }
}

std::string AttributionWrapper::Convert(const ParameterValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    // A price of 5 becomes "5.00" and 3.456 becomes "3.46". A double doesn't match this branch and
    // is written as JSON below, without this rounding.
    if (const auto* price = std::get_if<float>(&value))
        return fmt::format("{:.2f}", *price);
    return Platform::JsonOf(value);
}

// A single platform name is accepted, so supporting another one means adding its mapping here
// first.
Platform::MediationNetwork AttributionWrapper::GetMediation(const Ads::AdRevenue& revenue) {
    if (revenue.Platform != Ads::MediationPlatformName)
        Fail("Unsupported platform={}", revenue.Platform);
    return Platform::MediationNetwork::House;
}

// `price` must remain a float on its way to the sink, because AttributionWrapper recognises prices
// by that type. The quantity is fixed at one, so a purchase of several items needs one call per
// item.
void AttributionAnalyticsExtensions::SendAttributionPurchase(IAnalytics& manager, const std::string& productId,
                                                             float price, const std::string& iso) {
    manager.SendEvent("af_purchase",
                      {{"af_content_id", productId}, {"af_revenue", price}, {"af_currency", iso}, {"af_quantity", 1}});
}

} // namespace QuorvexGames::Common::Analytics
