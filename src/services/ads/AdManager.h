#pragma once

#include "engine/base/Single.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/AdStatuses.h"

namespace QuorvexGames::Platform {
class IAdMediation;
enum class AdFormat;
struct AdImpression;
struct BannerSetup;
} // namespace QuorvexGames::Platform

namespace QuorvexGames::Common::Ads {

class AdsParameters;
class ConfigAdSettings;
enum class InterstitialAdShowType;
struct AdIds;

/// Decides when an interstitial may show, turns the mediation service's reports into one result for each ad, keeps the
/// banner and retries failed loads. It does nothing until the mediation service is up and the user id is known.
class AdManager final : public IAdRevenue, public Object, public Single<AdManager> {
public:
    using Placement = const std::string&;

    static constexpr float DelayBetweenNotAvailableAdEvents = 30; ///< Seconds of game time.

    Event<Placement> OnInterstitialNotAvailable, OnInterstitialSuccess, OnInterstitialStarted;
    Event<Placement, AdStatuses> InterstitialShown;
    Event<bool> RewardedAvailabilityChanged;
    Event<Placement> OnRewardedNotAvailable, OnRewardedSuccess, OnRewardedStarted;
    Event<Placement, AdStatuses> RewardedShown;
    Event<Placement> OnBannerLoaded;

    AdsParameters& Parameters;

    AdManager(const ConfigAdSettings& settings, AdsParameters& parameters);
    ~AdManager() override;

    /// Shows one if every rule allows it; the first request of a run never does.
    void TryShowInterstitial(Placement placement);
    /// The frequency rule. Under the count rule, asking counts as a request.
    bool CanShowInterstitial();
    bool CanShowInterstitial(InterstitialAdShowType type);

    bool IsRewardedAvailable() const;
    /// `callback` gets one final status: `Watched` at once when rewarded ads are switched off. It may come seconds
    /// later, so capture a `Ref` to whatever may be gone by then.
    void ShowRewarded(Placement placement, std::function<void(AdStatuses)> callback);
    /// The same, with whether the reward was earned; and with an action, which may be empty, for either case.
    void ShowRewarded(Placement placement, std::function<void(bool)> callback);
    void ShowRewarded(Placement rewardedPlacementName, Action actionSuccess, Action actionFail);
    Task<bool> TryShowRewardedAsync(std::string placement);

    /// Until the ad's result has been raised.
    bool IsShowingAd() const { return _isShowingInterAd || _isShowingRewardAd; }

    void SetBanner(bool shown);
    void DisableBannerAds();
    void Activate();

private:
    /// Frames from the last report on an ad to its result, in which a better report may still come.
    static constexpr int ResultFrames = 3;

    void OnMediationInitialized();
    Task<> CountActiveTime();
    void LoadAds();
    /// Loads the first ad of a format, and another after each failure and each ad.
    void KeepLoaded(Platform::AdFormat format, const std::string& unitId, int& retryAttempt);
    void OnRevenuePaid(const Platform::AdImpression& impression);
    AdStatuses WatchedStatus() const { return _isClickedLastAd ? AdStatuses::Clicked : AdStatuses::Watched; }

    void SetUpInterstitials();
    void ShowInterstitial(Placement placement);
    void OnInterstitialShown(AdStatuses status);
    Task<> OnInterstitialShownAsync(std::string placement, AdStatuses status, CancellationToken token);

    void SetUpRewarded();
    void OnRewardedShown(AdStatuses status);
    Task<> OnRewardShownAsync(std::string placement, CancellationToken token);
    Task<> SetupIgnoreInterstitialAfterRewardAsync(CancellationToken token);

    void InitHeaderBidding();
    void InitBanner();
    void SetUpBanner(Platform::BannerSetup banner);

    Platform::IAdMediation& _mediation;
    const ConfigAdSettings& _configAdSettings;
    const AdIds* _adIds; ///< Null: there is nothing to load.
    int _interstitialLoadRetryAttempt = 0, _rewardedLoadRetryAttempt = 0;
    float _interstitialTimeFrequency; ///< Seconds that the timer has to exceed.
    int _interstitialCount = 0;
    double _interstitialTimer = 0; ///< Seconds of game time, while active, since the last interstitial.
    double _previousInterNotAvailableEventTime;
    bool _active = false;
    bool _mediationSdkInitiated = false;
    bool _alreadyLaunched = false;
    bool _interstitialBlockedAfterRewarded = false;
    bool _isShowingInterAd = false, _isShowingRewardAd = false;
    bool _isClickedLastAd = false;
    std::string _currentInterstitialPlacementName, _currentRewardedPlacementName;
    std::optional<AdStatuses> _rewardedStatus; ///< The highest so far for the ad that is ending.
    CancellationSource _interstitialCts, _rewardedCts, _blockCts;
};

} // namespace QuorvexGames::Common::Ads
