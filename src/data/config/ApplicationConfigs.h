/*
 * Authored application settings, and a table that ties device memory to a quality level.
 */
#pragma once

#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class ConfigApplicationSettings final : public ConfigAsset {
public:
    int _targetFrameRate = 0;
    bool _screenNeverSleep = false;
    bool _multiTouchEnabled = false;

    RECORD(ConfigApplicationSettings, (), _targetFrameRate, _screenNeverSleep, _multiTouchEnabled)
};

struct QualityLevelData {
    int QualityLevel = 0;
    int MaxMemorySize = 0; ///< Megabytes.

    RECORD(QualityLevelData, (), QualityLevel, MaxMemorySize)
};

class QualityLevelConfig final : public ConfigAsset {
public:
    // Rows belong in rising order of `MaxMemorySize`. With 2048 before 4096, a device with 3000
    // takes the second; reversed, the 4096 row would also catch the small devices.
    std::vector<QualityLevelData> qualityQualityLevelData; ///< The first row that covers the device's memory holds.

    RECORD(QualityLevelConfig, (), qualityQualityLevelData)
};

} // namespace QuorvexGames::Valdrune
