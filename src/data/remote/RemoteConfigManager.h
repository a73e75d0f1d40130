#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Platform {
class IRemoteValues;
}

namespace QuorvexGames::Valdrune {

class RemoteConfigDefaults final : public ConfigAsset {
public:
    int DefaultInterTime = 60;
    int DefaultFirstInterTime = 120;
    bool DefaultEnableBanner = true;

    RECORD(RemoteConfigDefaults, (), DefaultInterTime, DefaultFirstInterTime, DefaultEnableBanner)
};

/// The values that can be tuned without a new build. It fetches them once, on its first frame; until they are activated
/// the getters answer what the service held before.
class RemoteConfigManager final : public SceneSingleton<RemoteConfigManager> {
public:
    RemoteConfigManager(Platform::IRemoteValues& service, const RemoteConfigDefaults& defaults,
                        bool showDebugInfo = false)
        : _service(service), _remoteConfigDefaults(defaults), _showDebugInfo(showDebugInfo) {}

    /// Seconds between interstitials, and before the first.
    int InterTime() const;
    int FirstInterTime() const;
    bool EnableBanner() const;

private:
    void OnFirstFrame() override { Run(FetchValues()); }
    Task<> FetchValues();
    int ReadNumber(std::string_view key) const;
    void ShowDebugInfo(std::string_view key, std::string_view value) const;

    Platform::IRemoteValues& _service;
    const RemoteConfigDefaults& _remoteConfigDefaults;
    bool _showDebugInfo; ///< Logs every value that is read.
};

} // namespace QuorvexGames::Valdrune
