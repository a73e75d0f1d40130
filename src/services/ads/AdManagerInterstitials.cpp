/*
 * Decides on an interstitial request, shows the ad and turns the service's closing reports into
 * one InterstitialShown. A request has to pass the switches and the frequency rule, and then needs
 * a loaded ad. The result is held back for a few frames, and a later report in that time replaces
 * the earlier one, whatever their ranks.
 */
#include "data/remote/RemoteConfigManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/EnumNames.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "services/ads/ConfigAdSettings.h"

namespace QuorvexGames::Common::Ads {

using Platform::AdFormat;

void AdManager::SetUpInterstitials() {
    // The status is taken as the ad closes, so a click counts only if it was reported before that.
    _mediation.Interstitial.Hidden.Subscribe(this, [this] { OnInterstitialShown(WatchedStatus()); });
    _mediation.Interstitial.DisplayFailed.Subscribe(this, [this] { OnInterstitialShown(AdStatuses::Failed); });
    KeepLoaded(AdFormat::Interstitial, _adIds->InterstitialAdUnitId, _interstitialLoadRetryAttempt);
}

void AdManager::TryShowInterstitial(Placement placement) {
    if (!std::exchange(_alreadyLaunched, true))
        return;
    // CanShowInterstitial stays last because under the count rule it increments: a request stopped
    // by an earlier test is not counted. With a frequency of 3, the first request of the run is
    // dropped above, the next two count 1 and 2, and the fourth reaches 3 and may show.
    if (!_active || !Parameters.EnableInterstitials() || _interstitialBlockedAfterRewarded || !CanShowInterstitial())
        return;

    if (_adIds && _mediation.IsReady(AdFormat::Interstitial, _adIds->InterstitialAdUnitId)) {
        OnInterstitialSuccess.Raise(placement);
        ShowInterstitial(placement);
        _interstitialCount = 0;
        _interstitialTimer = 0;
        _interstitialTimeFrequency = float(Valdrune::RemoteConfigManager::Instance().InterTime());
    } else if (Time::Now() - _previousInterNotAvailableEventTime > DelayBetweenNotAvailableAdEvents) {
        // The count and the timer keep their values here, so the next request can pass the
        // frequency rule again.
        OnInterstitialNotAvailable.Raise(placement);
        _previousInterNotAvailableEventTime = Time::Now();
    }
}

bool AdManager::CanShowInterstitial() {
    return CanShowInterstitial(_configAdSettings.interstitialAdShowType);
}

bool AdManager::CanShowInterstitial(InterstitialAdShowType type) {
    switch (type) {
    case InterstitialAdShowType::Timer: return _interstitialTimer > _interstitialTimeFrequency;
    case InterstitialAdShowType::GameplayLaunchCount:
        return ++_interstitialCount >= _configAdSettings.interstitialCountFrequency;
    }
    Log::Warning("Unsupported type={}", EnumName(type));
    return false;
}

void AdManager::ShowInterstitial(Placement placement) {
    _isClickedLastAd = false;
    // Listeners of OnInterstitialSuccess have run since the first check, so readiness is asked
    // again.
    if (!_mediation.IsReady(AdFormat::Interstitial, _adIds->InterstitialAdUnitId))
        return;
    _isShowingInterAd = true;
    _currentInterstitialPlacementName = placement;
    _mediation.Show(AdFormat::Interstitial, _adIds->InterstitialAdUnitId);
    OnInterstitialStarted.Raise(placement);
}

void AdManager::OnInterstitialShown(AdStatuses status) {
    Log::Info("OnInterstitialShown({}, {})", _currentInterstitialPlacementName, EnumName(status));
    // Renew cancels the wait begun by an earlier report, so that one ad raises one result.
    Run(OnInterstitialShownAsync(_currentInterstitialPlacementName, status, _interstitialCts.Renew()));
}

Task<> AdManager::OnInterstitialShownAsync(std::string placement, AdStatuses status, CancellationToken token) {
    try {
        co_await Frames(ResultFrames, token);
    } catch (const OperationCancelled&) {
        Log::Info("OnInterstitialShownAsync was canceled.");
        throw;
    }
    // Cleared before raising, so that listeners no longer see this ad as showing.
    _isShowingInterAd = false;
    InterstitialShown.Raise(placement, status);
}

} // namespace QuorvexGames::Common::Ads
