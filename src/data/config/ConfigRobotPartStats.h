#pragma once

#include "data/config/TableRows.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

/// What a part's level gives, beyond its own configuration.
class ConfigRobotPartStats final : public ConfigAsset {
public:
    int _baseHpValue = 0;
    std::vector<TopStatsByLevelData> _topStatsData; ///< By rising level.
    float _moveSpeedForLoopedRobots = 0; ///< For bottoms beyond the last configured level.

    /// What reaching that level adds to the health.
    int GetAdditionalHpValueByLevel(int partLevel) const;
    int GetTopHpValueByLevel(int partLevel) const;

    RECORD(ConfigRobotPartStats, (), _baseHpValue, _topStatsData, _moveSpeedForLoopedRobots)
};

} // namespace QuorvexGames::Valdrune
