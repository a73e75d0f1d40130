/*
 * Plays the part of an ad service with timed tasks. `Load` notes a unit as waiting, `Show` uses it
 * up and starts `PlayAd`, which drives the view and then raises the payment, reward and closing
 * events. The banner has a loop of its own, which `RefreshBanner` starts or stops. Results are
 * raised from tasks that first wait at least a frame, so a caller can finish its own work before
 * it hears them.
 */
#include "platform/ads/LocalAds.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/EnumNames.h"
#include "platform/device/LocalLinks.h"

namespace QuorvexGames::Platform {
namespace {

constexpr std::string_view NetworkName = "House";
constexpr int LoadFrames = 5; ///< The next ad is not ready before the result of the last has gone round.

// A missing or unreadable rate counts as 0 and is raised to the shortest: "2" gives 5 seconds,
// "30" gives 30.
float RefreshSeconds(const BannerSetup& banner) {
    constexpr float Shortest = 5;
    const auto rate = banner.Extras.find("ad_refresh_seconds");
    return std::max(rate == banner.Extras.end() ? 0 : std::strtof(rate->second.c_str(), nullptr), Shortest);
}

} // namespace

void LocalAdMediation::SetView(Ref<IHouseAdView> view) {
    _view = view;
    view->CloseRequested.Subscribe(this, &LocalAdMediation::Close);
    // Clicks count only while a full-screen ad runs, since `_shownFormat` keeps its last value
    // afterwards.
    view->Clicked.Subscribe(this, [this] {
        if (IsShowing())
            EventsOf(_shownFormat).Clicked.Raise();
    });
}

void LocalAdMediation::Initialize() {
    Run(After(NextFrame(), [this] { Initialized.Raise(); }));
}

void LocalAdMediation::ShowDebugger() {
    const auto state = [](bool isReady) { return isReady ? "ready" : "not loaded"; };
    if (_links.ShowPage)
        _links.ShowPage(
            {"Ad mediation",
             fmt::format("Network: {}\nPersonalised: {}\nCountry: {}\n\nInterstitial: {}\nRewarded: {}\nBanner: {}",
                         NetworkName, _hasUserConsent ? "yes" : "no", CountryCode(),
                         state(_loaded.contains(AdFormat::Interstitial)), state(_loaded.contains(AdFormat::Rewarded)),
                         state(_banner.has_value()))});
}

void LocalAdMediation::ReportImpression(AdFormat format, const std::string& unitId) {
    EventsOf(format).Paid.Raise({Revenue, EnumName(format), unitId, std::string(NetworkName)});
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    // The unit is captured by value because the task outlives the caller's reference.
    // `FailsToLoad` is read when the wait ends, not when the load is requested.
    Run(After(Frames(LoadFrames), [=, this] {
        if (FailsToLoad)
            return EventsOf(format).LoadFailed.Raise();
        _loaded[format] = unitId;
        EventsOf(format).Loaded.Raise();
    }));
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    const auto loaded = _loaded.find(format);
    return !IsShowing() && loaded != _loaded.end() && loaded->second == unitId;
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId) {
    // Must be worked out before the erase, since `IsReady` looks in `_loaded`. The waiting ad is
    // used up even when it cannot be shown, so a failed `Show` also needs a new `Load`.
    const bool canShow = IsReady(format, unitId) && !FailsToDisplay;
    _loaded.erase(format);
    if (canShow)
        _showing = Run(PlayAd(format, unitId));
    else
        Run(After(NextFrame(), [=, this] { EventsOf(format).DisplayFailed.Raise(); }));
}

Task<> LocalAdMediation::PlayAd(AdFormat format, std::string unitId) {
    _shownFormat = format;
    // Clears a close request that came while no ad was running, which would otherwise end this one
    // after a frame.
    _closeRequested = false;
    if (_view)
        _view->ShowAd(format);
    float left = AdSeconds;
    // Waits at least one frame even if `AdSeconds` is 0, so the events never come from inside
    // `Show`.
    do {
        if (_view)
            _view->ShowCountdown(left, AdSeconds);
        co_await NextFrame();
        left -= Time::RealDelta();
    } while (left > 0 && !_closeRequested);
    if (_view)
        _view->HideAd();

    // Cleared before the events, because `IsReady` is false while an ad is showing and a listener
    // may want to show the next one.
    _showing = {};
    // A listener that throws must not keep the others from hearing that the ad is over.
    Guarded([&] { ReportImpression(format, unitId); });
    // Judged by the time left: a close request on the very frame the countdown ends still earns
    // the reward.
    if (format == AdFormat::Rewarded && left <= 0)
        Guarded([&] { Rewarded.RewardEarned.Raise(); });
    EventsOf(format).Hidden.Raise();
}

void LocalAdMediation::CreateBanner(BannerSetup setup) {
    _banner = std::move(setup);
    RefreshBanner();
}

void LocalAdMediation::SetBannerShown(bool isShown) {
    _isBannerWanted = isShown;
    RefreshBanner();
}

void LocalAdMediation::DestroyBanner() {
    _banner.reset();
    RefreshBanner();
}

// Shows the banner once it is both created and wanted, in whichever order that happens. A running
// loop keeps the setup it started with, so a new one takes effect only after the banner has been
// hidden or destroyed.
void LocalAdMediation::RefreshBanner() {
    if (_banner && _isBannerWanted) {
        if (!_bannerLoop.IsRunning())
            _bannerLoop = Run(BannerLoop(*_banner));
        return;
    }
    _bannerLoop.Stop();
    if (_view)
        _view->HideBanner();
}

Task<> LocalAdMediation::BannerLoop(BannerSetup setup) {
    co_await NextFrame();
    for (;;) {
        if (FailsToLoad) {
            Banner.LoadFailed.Raise();
        } else {
            if (_view)
                _view->ShowBanner(setup.Background);
            Banner.Loaded.Raise();
            ReportImpression(AdFormat::Banner, setup.UnitId);
        }
        co_await DelayRealTime(RefreshSeconds(setup));
    }
}

void LocalHeaderBidding::RequestBanner(const std::string&, IVec2, TextCallback, TextCallback onError) {
    if (Throws)
        Fail("The bid request could not be made");
    // Drops the request before, so its callback is not called if it is still waiting.
    _request.Stop();
    _request = Run(After(NextFrame(), [onError] { onError("no bid"); }));
}

} // namespace QuorvexGames::Platform
