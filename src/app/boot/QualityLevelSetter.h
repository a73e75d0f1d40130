#pragma once

#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

struct QualityLevelData {
    int QualityLevel = 0;
    int MaxMemorySize = 0; ///< Megabytes.

    RECORD(QualityLevelData, (), QualityLevel, MaxMemorySize)
};

class QualityLevelConfig final : public ConfigAsset {
public:
    std::vector<QualityLevelData> qualityQualityLevelData;

    RECORD(QualityLevelConfig, (), qualityQualityLevelData)
};

namespace QualityLevelSetter {

/// Takes the level of the first row that allows that much memory, if there is one.
void SetQualityLevelOnStart(int memoryMegabytes);

} // namespace QualityLevelSetter

} // namespace QuorvexGames::Valdrune
