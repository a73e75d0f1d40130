#pragma once

#include "data/config/TableRows.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class ConfigMergeSettings;

/// Health and speed by part level.
class ConfigRobotPartStats final : public ConfigAsset {
public:
    Asset<ConfigMergeSettings> _configMergeSettings;
    int _baseHpValue = 0;
    std::vector<TopStatsByLevelData> _topStatsData; ///< By rising level.
    float _moveSpeedForLoopedRobots = 0;            ///< Of every bottom beyond the first loop.

    /// What that level adds to the one before it.
    int GetAdditionalHpValueByLevel(int partLevel) const;
    int GetTopHpValueByLevel(int partLevel) const;
    float GetBottomMoveSpeedValueByLevel(int partLevel) const;

    RECORD(ConfigRobotPartStats, (), _configMergeSettings, _baseHpValue, _topStatsData, _moveSpeedForLoopedRobots)
};

} // namespace QuorvexGames::Valdrune
