#include "combat/parts/ConfigRobotPartStats.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/ConfigRobotPart.h"
#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

int ConfigRobotPartStats::GetAdditionalHpValueByLevel(int partLevel) const {
    const auto next = std::ranges::upper_bound(_topStatsData, partLevel, {}, &TopStatsByLevelData::_level);
    return next == _topStatsData.begin() ? 0 : std::prev(next)->_additionalHpValue;
}

int ConfigRobotPartStats::GetTopHpValueByLevel(int partLevel) const {
    double health = _baseHpValue;
    for (int level = 1; level <= partLevel; ++level)
        health += GetAdditionalHpValueByLevel(level);
    return RoundToInt(health);
}

float ConfigRobotPartStats::GetBottomMoveSpeedValueByLevel(int partLevel) const {
    if (partLevel >= _configMergeSettings->GetPartsCountByType(RobotPartType::Bottom))
        return _moveSpeedForLoopedRobots;
    return _configMergeSettings->GetBottom(partLevel).Config->_movementSpeed;
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigRobotPartStats)
