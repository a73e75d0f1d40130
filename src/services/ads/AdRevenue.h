#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Common::Ads {

inline constexpr std::string_view MediationPlatformName = "HouseAds";

/// One paid impression.
struct AdRevenue {
    std::string Platform;
    double Value = 0; ///< Never negative.
    std::string Currency, Format, UnitId, Network;
    std::string Location; ///< A country code.
};

class IAdRevenue {
public:
    Event<const AdRevenue&> RevenuePaid;

protected:
    ~IAdRevenue() = default;
};

} // namespace QuorvexGames::Common::Ads
