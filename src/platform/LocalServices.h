#pragma once

#include "engine/base/Single.h"
#include "platform/OutsideServices.h"
#include "platform/ads/LocalAds.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/consent/LocalConsentPlatform.h"
#include "platform/device/LocalDevice.h"
#include "platform/device/LocalLinks.h"
#include "platform/store/LocalStore.h"

namespace QuorvexGames::Platform {

/// Every outside service as it runs on this machine alone. The game sees them through `Outside()`; the application
/// gives them their views here, and tests tell them to fail.
struct LocalServices final : Single<LocalServices> {
    LocalDevice Device;
    LocalHaptics Haptics;
    LocalIdentityProvider Identity;
    LocalLinks Links{Device};
    LocalConsentPlatform Consent{Device};
    LocalAdMediation Ads{Device, Links};
    LocalHeaderBidding Bidding;
    LocalProductAnalytics ProductAnalytics;
    LocalAttribution Attribution;
    LocalAppAnalytics AppAnalytics{Identity};
    LocalSocialNetwork Social;
    LocalStore Store;

    const OutsideServices Interfaces{Device,  Haptics,          Identity,    Links,        Consent, Ads,
                                     Bidding, ProductAnalytics, Attribution, AppAnalytics, Social,  Store};
};

} // namespace QuorvexGames::Platform
