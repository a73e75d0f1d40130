#pragma once

#include "core/services/IService.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class ConfigApplicationSettings final : public ConfigAsset {
public:
    int _targetFrameRate = 0; ///< Frames a second; 0 is as many as there can be.
    bool _screenNeverSleep = false;
    bool _multiTouchEnabled = false;

    RECORD(ConfigApplicationSettings, (), _targetFrameRate, _screenNeverSleep, _multiTouchEnabled)
};

/// Applies the application-wide settings, once.
class ApplicationSettingsService final : public IService {
public:
    explicit ApplicationSettingsService(const ConfigApplicationSettings& config) : _configApplicationSettings(config) {}

    void Initialize() override;

private:
    const ConfigApplicationSettings& _configApplicationSettings;
};

} // namespace QuorvexGames::Valdrune
