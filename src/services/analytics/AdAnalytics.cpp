/*
 * Connects the ad manager's events to the analytics sinks. The constructors only subscribe, so the
 * objects do their work by staying alive while events arrive. A full-screen ad that is shown
 * yields an available, a started and a watch event in turn, and a paid impression goes to both
 * revenue sinks.
 */
#include "services/analytics/AdAnalytics.h"

#include "engine/base/Log.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"

namespace QuorvexGames::Common::Analytics {
namespace {

constexpr const char* InterstitialAdType = "interstitial";
constexpr const char* RewardedAdType = "rewarded";
constexpr const char* BannerAdType = "banner";

} // namespace

RevenueTracker::RevenueTracker(Ads::IAdRevenue& ads, IAdImpressionAnalytics& analytics) {
    // Holds the sink by reference, so the sink has to outlive this subscription.
    ads.RevenuePaid.Subscribe(this, [&analytics](const Ads::AdRevenue& revenue) {
        Log::Info("OnRevenuePaid({}:{}:{})", revenue.Platform, revenue.Network, revenue.Format);
        analytics.SendImpression(revenue);
    });
}

AdToAnalyticsDataProvider::AdToAnalyticsDataProvider(Ads::AdManager& adManager, IAnalytics& analyticsManager,
                                                     const Valdrune::GameDataContainer& gameDataContainer) {
    using namespace Valdrune::AnalyticsEventsExtensions;
    using enum Ads::AdStatuses;
    using Placement = Ads::AdManager::Placement;

    // `send`, the type and the result are copied into the handler, which runs after this
    // constructor has returned; only the analytics service is held by reference.
    const auto forward = [&](Event<Placement>& event, auto send, const char* adType, Ads::AdStatuses result) {
        event.Subscribe(
            this, [=, &analyticsManager](Placement placement) { send(analyticsManager, adType, result, placement); });
    };
    // The default status lets one handler serve two kinds of event: the shown events pass their
    // own result, while OnBannerLoaded passes a placement alone and is sent as Watched.
    const auto watched = [&](const char* adType) {
        return [adType, &analyticsManager, &gameDataContainer](Placement placement, Ads::AdStatuses result = Watched) {
            SendVideoAdsWatchEvent(analyticsManager, adType, result, placement, gameDataContainer);
        };
    };

    forward(adManager.OnInterstitialNotAvailable, SendVideoAdsAvailableEvent, InterstitialAdType, NotAvailable);
    forward(adManager.OnInterstitialSuccess, SendVideoAdsAvailableEvent, InterstitialAdType, Success);
    forward(adManager.OnInterstitialStarted, SendVideoAdsStartedEvent, InterstitialAdType, Start);
    adManager.InterstitialShown.Subscribe(this, watched(InterstitialAdType));
    forward(adManager.OnRewardedNotAvailable, SendVideoAdsAvailableEvent, RewardedAdType, NotAvailable);
    forward(adManager.OnRewardedSuccess, SendVideoAdsAvailableEvent, RewardedAdType, Success);
    forward(adManager.OnRewardedStarted, SendVideoAdsStartedEvent, RewardedAdType, Start);
    adManager.RewardedShown.Subscribe(this, watched(RewardedAdType));
    adManager.OnBannerLoaded.Subscribe(this, watched(BannerAdType));
}

// Members are built in the order the struct declares them, so both wrappers exist before the
// trackers that refer to them and are destroyed after them.
AdAnalytics::AdAnalytics(Ads::AdManager& ads, IAnalytics& productAnalytics,
                         const Valdrune::GameDataContainer& statistics)
    : AdEvents(ads, productAnalytics, statistics),
      AppRevenue(ads, AppAnalytics),
      AttributionRevenue(ads, Attribution) {}

} // namespace QuorvexGames::Common::Analytics
