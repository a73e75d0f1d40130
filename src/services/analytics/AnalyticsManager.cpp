/*
 * Logs events as JSON and passes them to the product-analytics service. Activation waits until the
 * user id is known, since the id is part of the activation settings. SendEvent refuses an empty
 * name, writes the log entry, stops there in a development build, and otherwise reports the event
 * and sends the buffer if asked.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/Serialize.h"
#include "platform/OutsideServices.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/identity/ApplicationIdentityWrapper.h"

#include <fmt/chrono.h>

namespace QuorvexGames::Common::Analytics {
namespace {

struct AnalyticsSettings {
    std::string ApiKey;

    RECORD(AnalyticsSettings, (), ApiKey)
};

// Goes down into nested parameter lists, so a missing value at any depth is named. The warning
// gives the innermost key without its path.
void WarnOfMissingValues(const EventParameters& fields) {
    for (const auto& [key, value] : fields) {
        if (std::holds_alternative<std::monostate>(value))
            Log::Warning("Skipped parameter {}", key);
        else if (const auto* nested = std::get_if<EventParameters>(&value))
            WarnOfMissingValues(*nested);
    }
}

} // namespace

void AnalyticsManager::OnCreated() {
    Valdrune::ApplicationIdentityWrapper::Instance().WhenKnown(*this, InitProductAnalyticsWithUserId);
}

// The key is read from the config file at the moment of activation, not when the manager is
// created.
void AnalyticsManager::InitProductAnalyticsWithUserId(const std::string& userId) {
    Platform::Outside().ProductAnalytics.Activate(
        {.ApiKey = LoadRecord<AnalyticsSettings>("config/AnalyticsSettings.json").ApiKey,
         .SessionTimeout = 300,
         .FirstActivationIsUpdate = false,
         .Logging = true,
         .UserProfileId = userId});
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& parameters, bool doSendBuffer) {
    if (eventName.empty())
        return Log::Warning("No such event name!");
    // Converted ahead of the development check, so that such builds still show the event and the
    // warnings about missing values.
    const std::string json = ToJson(parameters);
    Log::Info("<color=yellow>Event: {}, Time: {:%F %T}\n{}</color>", eventName,
              fmt::localtime(std::chrono::system_clock::to_time_t(Time::WallNow())), json);
    if (Platform::Outside().Device.IsDevelopmentBuild())
        return Log::Warning("Can't send analytic events in a development build.");

    Platform::IProductAnalytics& service = Platform::Outside().ProductAnalytics;
    try {
        service.Report(eventName, json);
    } catch (const std::exception& error) {
        Log::Warning("Product analytics could not report {}: {}", eventName, error.what());
    }
    // A separate try block, so that a failed report doesn't keep earlier events waiting in the
    // buffer.
    try {
        if (doSendBuffer)
            service.SendBuffer();
    } catch (const std::exception& error) {
        Log::Warning("Product analytics could not send its buffer: {}", error.what());
    }
}

std::string AnalyticsManager::ToJson(const EventParameters& fields) {
    WarnOfMissingValues(fields);
    return Platform::JsonOf(fields);
}

} // namespace QuorvexGames::Common::Analytics
