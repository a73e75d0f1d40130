#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

/// Where the player can ask for cash that is lacking.
class IOfferRequester {
public:
    Event<const std::string&> OfferRequested; ///< With the ad placement.

protected:
    ~IOfferRequester() = default;
};

} // namespace QuorvexGames::Valdrune
