#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "platform/consent/ConsentPlatform.h"
#include "platform/device/Device.h"

#include <map>

namespace QuorvexGames::Platform {

enum class AdFormat { Interstitial, Rewarded, Banner };
ENUM_NAMES(AdFormat, Interstitial, Rewarded, Banner)

struct AdImpression {
    double Revenue = 0; ///< Dollars; negative when it is not known.
    std::string Format, UnitId, Network;
};

/// What the mediation service reports about the ads of one format.
struct AdEvents {
    Event<> Loaded, LoadFailed, DisplayFailed, Clicked, RewardEarned, Hidden;
    Event<const AdImpression&> Paid;
};

/// A banner at the bottom centre of the screen.
struct BannerSetup {
    std::string UnitId;
    Color Background;
    std::map<std::string, std::string> Extras;      ///< For the ad networks.
    std::map<std::string, std::string> LocalExtras; ///< For the mediation service itself.
};

/// Loads and shows ads. Without the player's consent they are not personalised.
class IAdMediation : public IConsentReceiver {
public:
    Event<> Initialized;
    AdEvents Interstitial, Rewarded, Banner;

    AdEvents& EventsOf(AdFormat format) {
        return format == AdFormat::Interstitial ? Interstitial : format == AdFormat::Rewarded ? Rewarded : Banner;
    }

    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void ShowDebugger() = 0;

    // For the two full-screen formats. An ad that has been shown must be loaded again.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    virtual void CreateBanner(BannerSetup setup) = 0;
    /// May come before the banner has been created.
    virtual void SetBannerShown(bool isShown) = 0;
    virtual void DestroyBanner() = 0;
};

struct BiddingOptions {
    std::string AppId;
    bool Testing = false, Logging = false, GeoLocation = false;
    std::string RichMediaPolicy;
    std::vector<std::string> RichMediaVersions;
    std::string AdNetwork; ///< That takes the bids.
};

/// Bids for the banner before the mediation service fills it.
class IHeaderBidding {
public:
    virtual ~IHeaderBidding() = default;

    virtual void Initialize(BiddingOptions options) = 0;
    /// Calls one of the two, with the bid or with a message. A new request releases the one before.
    virtual void RequestBanner(const std::string& slotId, IVec2 size, TextCallback onBid, TextCallback onError) = 0;
};

} // namespace QuorvexGames::Platform
