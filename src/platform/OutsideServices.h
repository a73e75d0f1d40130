#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Platform {

class IAdMediation;
class IAppAnalytics;
class IAttribution;
class IConsentPlatform;
class IDevice;
class IHaptics;
class IHeaderBidding;
class IIdentityProvider;
class ILinks;
class IProductAnalytics;
class ISocialNetwork;
class IStore;

/// The services outside the game. Whatever they answer through an event or a callback comes on a later frame.
struct OutsideServices {
    IDevice& Device;
    IHaptics& Haptics;
    IIdentityProvider& Identity;
    ILinks& Links;
    IConsentPlatform& Consent;
    IAdMediation& Ads;
    IHeaderBidding& Bidding;
    IProductAnalytics& ProductAnalytics;
    IAttribution& Attribution;
    IAppAnalytics& AppAnalytics;
    ISocialNetwork& Social;
    IStore& Store;
};

/// Those of the running game.
const OutsideServices& Outside();

} // namespace QuorvexGames::Platform
