#pragma once

#include "engine/base/Math.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Common::Ads {

enum class RuntimePlatform { IPhone = 8, Android = 11 };
ENUM_NAMES(RuntimePlatform, IPhone, Android)

/// What has to add up before an interstitial may show: game time, or requests.
enum class InterstitialAdShowType { Timer = 0, GameplayLaunchCount = 10 };
ENUM_NAMES(InterstitialAdShowType, Timer, GameplayLaunchCount)

struct AdIds {
    std::string BannerAdUnitId = "YOUR_BANNER_AD_UNIT_ID";
    std::string InterstitialAdUnitId = "YOUR_INTERSTITIAL_AD_UNIT_ID";
    std::string RewardedAdUnitId = "YOUR_REWARDED_AD_UNIT_ID";
    float BannerRefreshRate = 10; ///< Seconds.
    std::string BidderAppID;      ///< Empty switches header bidding off.
    std::string BidderInterstitialID, BidderBannerID, BidderRewardedID;

    RECORD(AdIds, (), BannerAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, BannerRefreshRate, BidderAppID,
           BidderInterstitialID, BidderBannerID, BidderRewardedID)
};

struct AdPlatformIds {
    RuntimePlatform Platform = RuntimePlatform::Android;
    Ads::AdIds AdIds;

    RECORD(AdPlatformIds, (), Platform, AdIds)
};

class ConfigAdSettings final : public ConfigAsset {
public:
    std::vector<AdPlatformIds> platformAdIds;
    int interstitialCountFrequency = 3; ///< Requests to an interstitial, under the count rule.
    bool BidderEnableTesting = false;   ///< This and the logging count in development builds only.
    bool BidderEnableLogging = false;
    bool BidderEnableGeoLocation = false;
    float ignoreInterstitialAfterRewarded = 60; ///< Seconds of game time.
    InterstitialAdShowType interstitialAdShowType = InterstitialAdShowType::Timer;

    // A file may set these, but the banner is always white and the intervals are remote values.
    Color bannerAdColor;
    float initialInterstitialTimeFrequency = 30, regularInterstitialTimeFrequency = 60;
    bool gdprTest = false;

    /// Null, with a warning, when there are none.
    const AdIds* GetAdIdsForCurrentPlatform() const;

    RECORD(ConfigAdSettings, (), platformAdIds, bannerAdColor, interstitialCountFrequency,
           initialInterstitialTimeFrequency, regularInterstitialTimeFrequency, BidderEnableTesting, BidderEnableLogging,
           BidderEnableGeoLocation, ignoreInterstitialAfterRewarded, interstitialAdShowType, gdprTest)
};

} // namespace QuorvexGames::Common::Ads
