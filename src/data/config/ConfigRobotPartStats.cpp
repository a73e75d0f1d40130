/*
 * Derives health from a sparse table, in which a row's bonus holds from its level up to the next
 * row's. One method reads the bonus of a single level; the other adds the bonuses of level 1 up to
 * the given level to the base.
 */
#include "data/config/ConfigRobotPartStats.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigRobotPartStats)

namespace QuorvexGames::Valdrune {

int ConfigRobotPartStats::GetAdditionalHpValueByLevel(int partLevel) const {
    if (_topStatsData.empty())
        Fail("Data of {} part level doesnt exists", partLevel);
    // With rows at levels 1 and 5, level 4 finds row 5 as the first above it and steps back to row
    // 1. A level before the first row gets 0.
    const auto above = std::ranges::upper_bound(_topStatsData, partLevel, {}, &TopStatsByLevelData::_level);
    return above == _topStatsData.begin() ? 0 : std::prev(above)->_additionalHpValue;
}

int ConfigRobotPartStats::GetTopHpValueByLevel(int partLevel) const {
    // Row by row rather than level by level: the level comes from a save, and may be anything.
    BigInteger health = _baseHpValue;
    int highest = partLevel;
    // With base 100 and rows 1: +10 and 5: +20, level 7 takes 3 x 20 for levels 5 to 7, then 4 x
    // 10 for levels 1 to 4, giving 200. Going from the top lets each row end just below the one
    // handled before it.
    for (auto row = _topStatsData.rbegin(); row != _topStatsData.rend(); ++row) {
        // Levels count from 1, so a row set at zero or below starts there, and a part level under
        // 1 leaves just the base.
        const int lowest = std::max(row->_level, 1);
        if (highest >= lowest) {
            health += BigInteger(highest - lowest + 1) * row->_additionalHpValue;
            highest = lowest - 1;
        }
    }
    return health.ToInt();
}

} // namespace QuorvexGames::Valdrune
