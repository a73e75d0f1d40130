#pragma once

#include "services/analytics/AppAnalyticsWrapper.h"
#include "services/analytics/AttributionWrapper.h"

namespace QuorvexGames::Valdrune {
class GameDataContainer;
}

namespace QuorvexGames::Common::Ads {
class AdManager;
class IAdRevenue;
} // namespace QuorvexGames::Common::Ads

namespace QuorvexGames::Common::Analytics {

/// Hands every paid impression to a sink.
class RevenueTracker final : public Object {
public:
    RevenueTracker(Ads::IAdRevenue& ads, IAdImpressionAnalytics& analytics);
};

/// Turns what the ad manager announces into the video-ad events.
class AdToAnalyticsDataProvider final : public Object {
public:
    AdToAnalyticsDataProvider(Ads::AdManager& adManager, IAnalytics& analyticsManager,
                              const Valdrune::GameDataContainer& gameDataContainer);
};

/// The routes from the ad manager to the three sinks, for as long as this lives.
struct AdAnalytics {
    AttributionWrapper Attribution;
    AdToAnalyticsDataProvider AdEvents;
    AppAnalyticsWrapper AppAnalytics;
    RevenueTracker AppRevenue, AttributionRevenue;

    AdAnalytics(Ads::AdManager& ads, IAnalytics& productAnalytics, const Valdrune::GameDataContainer& statistics);
};

} // namespace QuorvexGames::Common::Analytics
