/*
 * Starts the ad service and keeps ads loaded. Loading needs both the mediation service's report
 * that it is up and a call to Activate; whichever comes second sets it off. From then on the
 * events of each full-screen format lead back to another load, while a per-frame task adds up the
 * active time that the interstitial timer rule reads.
 */
#include "services/ads/AdManager.h"

#include "data/remote/RemoteConfigManager.h"
#include "engine/base/Time.h"
#include "platform/OutsideServices.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdsParameters.h"
#include "services/ads/ConfigAdSettings.h"
#include "services/identity/ApplicationIdentityWrapper.h"

namespace QuorvexGames::Common::Ads {
namespace {

constexpr float BannerDelay = 0.5f; ///< Seconds of real time.

} // namespace

AdManager::AdManager(const ConfigAdSettings& settings, AdsParameters& parameters)
    : Parameters(parameters),
      _mediation(Platform::Outside().Ads),
      _configAdSettings(settings),
      _adIds(settings.GetAdIdsForCurrentPlatform()),
      _interstitialTimeFrequency(float(Valdrune::RemoteConfigManager::Instance().FirstInterTime())),
      _previousInterNotAvailableEventTime(Time::Now()) {
    // Subscribed before Initialize, so that a report made during that call is heard.
    _mediation.Initialized.Subscribe(this, &AdManager::OnMediationInitialized);
    _mediation.Initialize();
    InitHeaderBidding();
    Run(CountActiveTime());
}

AdManager::~AdManager() = default;

void AdManager::OnMediationInitialized() {
    _mediationSdkInitiated = true;
    // True if Activate came before the service was up; the Activate below then finds _active set
    // and does not load a second time.
    if (_active)
        LoadAds();
    Valdrune::ApplicationIdentityWrapper::Instance().WhenKnown(*this, [this](const std::string& userId) {
        _mediation.SetUserId(userId);
        Activate();
    });
}

void AdManager::Activate() {
    // The exchange lets only the first call through, since a second LoadAds would subscribe the
    // handlers again.
    if (!std::exchange(_active, true) && _mediationSdkInitiated)
        LoadAds();
}

Task<> AdManager::CountActiveTime() {
    for (;; co_await NextFrame())
        if (_active)
            _interstitialTimer += Time::Delta();
}

void AdManager::LoadAds() {
    if (!_adIds)
        return;
    if (Parameters.EnableInterstitials())
        SetUpInterstitials();
    SetUpRewarded();
    Run(After(DelayRealTime(BannerDelay), [this] { InitBanner(); }));
}

// `retryAttempt` is captured by reference and has to live as long as the subscriptions; the
// callers pass members.
void AdManager::KeepLoaded(Platform::AdFormat format, const std::string& unitId, int& retryAttempt) {
    Platform::AdEvents& events = _mediation.EventsOf(format);
    const auto load = [this, format, unitId] { _mediation.Load(format, unitId); };
    events.Loaded.Subscribe(this, [&retryAttempt] { retryAttempt = 0; });
    // Waits 2, 4, then 8 seconds after the first three failures in a row, and so on until a load
    // succeeds and zeroes the count.
    events.LoadFailed.Subscribe(
        this, [this, load, &retryAttempt] { Run(After(Delay(std::exp2(float(++retryAttempt))), load)); });
    events.DisplayFailed.Subscribe(this, load);
    events.Hidden.Subscribe(this, load);
    events.Clicked.Subscribe(this, [this] { _isClickedLastAd = true; });
    events.Paid.Subscribe(this, &AdManager::OnRevenuePaid);
    load();
}

void AdManager::OnRevenuePaid(const Platform::AdImpression& impression) {
    // Zero passes; a negative value is dropped, which keeps the promise of AdRevenue::Value.
    if (impression.Revenue >= 0)
        RevenuePaid.Raise({std::string(MediationPlatformName), impression.Revenue, "USD", impression.Format,
                           impression.UnitId, impression.Network, _mediation.CountryCode()});
}

} // namespace QuorvexGames::Common::Ads
