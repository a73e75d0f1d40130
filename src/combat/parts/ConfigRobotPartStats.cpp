/*
 * Derives health and movement speed from a part level. Both health queries read the table as
 * steps: a row holds from its own level up to the next row's, so rows must rise by level.
 */
#include "combat/parts/ConfigRobotPartStats.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/ConfigRobotPart.h"
#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

int ConfigRobotPartStats::GetAdditionalHpValueByLevel(int partLevel) const {
    // With rows at levels 1 and 5, level 4 answers the first row's value; a level below the first
    // row gives 0.
    const auto next = std::ranges::upper_bound(_topStatsData, partLevel, {}, &TopStatsByLevelData::_level);
    return next == _topStatsData.begin() ? 0 : std::prev(next)->_additionalHpValue;
}

int ConfigRobotPartStats::GetTopHpValueByLevel(int partLevel) const {
    // Row by row rather than level by level: a saved level may be far beyond any table.
    double health = _baseHpValue;
    for (auto row = _topStatsData.begin(); row != _topStatsData.end(); ++row) {
        const auto next = std::next(row);
        const std::int64_t first = std::max(row->_level, 1);
        // With rows at 1 and 5, level 6 counts four levels of the first and two of the second.
        const std::int64_t last =
            std::min<std::int64_t>(partLevel, next == _topStatsData.end() ? INT_MAX : next->_level - 1);
        if (last >= first)
            health += double(last - first + 1) * row->_additionalHpValue;
    }
    return RoundToInt(health);
}

float ConfigRobotPartStats::GetBottomMoveSpeedValueByLevel(int partLevel) const {
    // The count includes level 0, so ten entries serve levels 0 to 9.
    if (partLevel >= _configMergeSettings->GetPartsCountByType(RobotPartType::Bottom))
        return _moveSpeedForLoopedRobots;
    return _configMergeSettings->GetBottom(partLevel).Config->_movementSpeed;
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigRobotPartStats)
