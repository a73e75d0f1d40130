/*
 * Brings up header bidding and the banner. InitBanner asks for a bid, and a bid, an error message
 * or an exception each lead to SetUpBanner, so a failed request can still end in a banner. The
 * interstitial switch is read anew at each step, because it may be turned off while the delay or
 * the bid is pending.
 */
#include "data/remote/RemoteConfigManager.h"
#include "engine/base/Log.h"
#include "platform/OutsideServices.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "services/ads/ConfigAdSettings.h"

namespace QuorvexGames::Common::Ads {

void AdManager::InitHeaderBidding() {
    if (!_adIds || _adIds->BidderAppID.empty())
        return;
    const bool isDevelopment = Platform::Outside().Device.IsDevelopmentBuild();
    Platform::Outside().Bidding.Initialize({.AppId = _adIds->BidderAppID,
                                            .Testing = isDevelopment && _configAdSettings.BidderEnableTesting,
                                            .Logging = isDevelopment && _configAdSettings.BidderEnableLogging,
                                            .GeoLocation = _configAdSettings.BidderEnableGeoLocation,
                                            .RichMediaPolicy = "custom",
                                            .RichMediaVersions = {"1.0", "2.0", "3.0"},
                                            .AdNetwork = std::string(MediationPlatformName)});
    Log::Info("Header bidding is initialized");
}

void AdManager::InitBanner() {
    if (!Parameters.EnableInterstitials())
        return;
    // The answer may come after the manager is gone, hence the Ref, which is tested before use.
    // The bid or the error travels to the mediation service as a local extra.
    const auto setUpWith = [self = Ref(this)](std::string extra, std::string value) {
        if (self)
            self->SetUpBanner({.LocalExtras = {{extra, value}}});
    };
    try {
        Platform::Outside().Bidding.RequestBanner(
            _adIds->BidderBannerID, {320, 50},
            [setUpWith](const std::string& bid) { setUpWith("bidder_response", bid); },
            [setUpWith](const std::string& message) {
                Log::Info("{}", message);
                setUpWith("bidder_error", message);
            });
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // The banner is then created without any bidder extra.
        SetUpBanner({});
    }
}

void AdManager::SetUpBanner(Platform::BannerSetup banner) {
    if (!Parameters.EnableInterstitials())
        return;
    banner.UnitId = _adIds->BannerAdUnitId;
    banner.Background = Color::White();
    banner.Extras["ad_refresh_seconds"] = fmt::to_string(_adIds->BannerRefreshRate);
    // Moves the setup away, so its fields have to be filled in before this.
    _mediation.CreateBanner(std::move(banner));
    _mediation.Banner.Loaded.Subscribe(this, [this] { OnBannerLoaded.Raise("bottom_banner"); });
    _mediation.Banner.Paid.Subscribe(this, &AdManager::OnRevenuePaid);
}

void AdManager::SetBanner(bool shown) {
    // All three must agree to show it; passing false hides it whatever the switch and the remote
    // value say.
    _mediation.SetBannerShown(shown && Parameters.EnableInterstitials() &&
                              Valdrune::RemoteConfigManager::Instance().EnableBanner());
}

void AdManager::DisableBannerAds() {
    // Leaves the switch alone: SetUpBanner and SetBanner still go by EnableInterstitials.
    _mediation.DestroyBanner();
}

} // namespace QuorvexGames::Common::Ads
