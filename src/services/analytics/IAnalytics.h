#pragma once

#include "platform/analytics/EventParameters.h"

namespace QuorvexGames::Common::Ads {
struct AdRevenue;
}

namespace QuorvexGames::Common::Analytics {

using Platform::EventParameters;
using Platform::ParameterValue;

/// No failure of the service behind it reaches the caller.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// `doSendBuffer` asks for whatever is waiting to be sent at once.
    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters,
                           bool doSendBuffer = false) = 0;
};

class IAdImpressionAnalytics {
public:
    virtual ~IAdImpressionAnalytics() = default;

    virtual void SendImpression(const Ads::AdRevenue& revenue) = 0;
};

} // namespace QuorvexGames::Common::Analytics
