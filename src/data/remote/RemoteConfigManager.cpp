/*
 * Reads three tunable values from the remote service, and gives that service its defaults, a fetch
 * and an activation in one task. The getters ask the service at each call and keep no copy, so an
 * answer can change once the activation is done. Errors of the fetch are logged and end there.
 */
#include "data/remote/RemoteConfigManager.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"
#include "platform/remote/RemoteValues.h"

DEFINE_ASSET(QuorvexGames::Valdrune::RemoteConfigDefaults)

namespace QuorvexGames::Valdrune {

namespace {
constexpr const char* InterTimeKey = "inter_timer";
constexpr const char* FirstInterTimeKey = "first_inter_timer";
constexpr const char* EnableBannerKey = "enable_banner";
} // namespace

int RemoteConfigManager::InterTime() const {
    return ReadNumber(InterTimeKey);
}

int RemoteConfigManager::FirstInterTime() const {
    return ReadNumber(FirstInterTimeKey);
}

bool RemoteConfigManager::EnableBanner() const {
    const bool value = _service.GetBool(EnableBannerKey);
    // Spelled out by hand, since ShowDebugInfo takes text.
    ShowDebugInfo(EnableBannerKey, value ? "True" : "False");
    return value;
}

int RemoteConfigManager::ReadNumber(std::string_view key) const {
    const int value = int(_service.GetInteger(key));
    ShowDebugInfo(key, std::to_string(value));
    return value;
}

void RemoteConfigManager::ShowDebugInfo(std::string_view key, std::string_view value) const {
    if (_showDebugInfo)
        Log::Info("REMOTE CONFIG VALUE {} IS: {}", key, value);
}

Task<> RemoteConfigManager::FetchValues() {
    using enum Platform::FetchInfo::State;
    // Set under the same keys that the getters read, and before the fetch, so that a fetch that
    // fails cannot keep the defaults from being set.
    co_await _service.SetDefaults({{InterTimeKey, _remoteConfigDefaults.DefaultInterTime},
                                   {FirstInterTimeKey, _remoteConfigDefaults.DefaultFirstInterTime},
                                   {EnableBannerKey, _remoteConfigDefaults.DefaultEnableBanner}});
    Log::Info("Fetching data...");
    try {
        co_await _service.Fetch(TimeSpan());
        Log::Info("Fetch completed successfully!");
    } catch (const OperationCancelled&) {
        Log::Info("Fetch canceled.");
    } catch (const std::exception&) {
        // Neither handler leaves the task, so the status below is looked at after a cancelled or
        // failed fetch too.
        Log::Info("Fetch encountered an error.");
    }

    const Platform::FetchInfo info = _service.LastFetch();
    switch (info.Status) {
    case Succeeded:
        // Fetched values are activated in this case alone; in the others the task ends without
        // touching what the getters answer.
        co_await _service.Activate();
        Log::Info("Remote data loaded and ready (last fetch time {}).", info.SuccessTime.Format("%c"));
        break;
    case Throttled: Log::Info("Fetch throttled until {}", info.ThrottledUntil.Format("%c")); break;
    case Failed: Log::Info("Fetch failed for unknown reason"); break;
    case FailedWithoutReason: break;
    case Pending: Log::Info("Latest Fetch call still pending."); break;
    }
}

} // namespace QuorvexGames::Valdrune
