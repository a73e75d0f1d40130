#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "services/analytics/IAnalytics.h"

namespace QuorvexGames::Common::Analytics {

/// The product-analytics sink, to which every feature sends the events of AnalyticsEventsExtensions.h.
class AnalyticsManager final : public Valdrune::SceneSingleton<AnalyticsManager>, public IAnalytics {
public:
    void SendEvent(const std::string& eventName, const EventParameters& parameters, bool doSendBuffer = false) override;

    /// Leaves out, with a warning, the pairs whose value is missing.
    static std::string ToJson(const EventParameters& fields);

private:
    void OnCreated() override;
    static void InitProductAnalyticsWithUserId(const std::string& userId);
};

} // namespace QuorvexGames::Common::Analytics
