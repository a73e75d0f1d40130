/*
 * Maps part levels, which may exceed the tables, onto a limited number of configs. Entry 0 serves
 * level 0 alone, and higher levels cycle through the remaining entries. The getters for single
 * parts return the real level together with the config it wraps to, and the player's queries take
 * their levels from DataManager.
 */
#include "combat/parts/ConfigMergeSettings.h"

#include "combat/parts/ConfigRobotPart.h"
#include "data/DataManager.h"
#include "engine/storage/DefineAsset.h"
#include "engine/storage/EnumNames.h"

namespace QuorvexGames::Valdrune {
namespace {

// All three values are computed before one is chosen, so GetPartConfig looks into every table.
// That works because each lookup wraps the level to its own table's size.
template <class T>
T ByType(RobotPartType type, T bottom, T top, T guns) {
    switch (type) {
    case RobotPartType::Bottom: return bottom;
    case RobotPartType::Top: return top;
    case RobotPartType::Guns: return guns;
    default: throw std::invalid_argument(fmt::format("Incorrect part type: {0}", EnumName(type)));
    }
}

} // namespace

int ConfigMergeSettings::GetPartsCountByType(RobotPartType type) const {
    return int(ByType(type, _bottoms.size(), _tops.size(), _guns.size()));
}

// With 5 entries the loop is 4 long: level 4 gives entry 4, level 5 gives (5 - 1) % 4 + 1 = 1, and
// level 0 or below gives 0.
int ConfigMergeSettings::GetCorrectPartLevelForConfig(RobotPartType type, int level) const {
    const int loopLength = GetPartsCountByType(type) - 1;
    return level <= 0 ? 0 : (level - 1) % loopLength + 1;
}

// Counts the completed cycles: with 5 entries, levels 1 to 4 are in loop 0 and 5 to 8 in loop 1.
// Level 0 belongs to none and gives -1.
int ConfigMergeSettings::GetPartLoop(RobotPartType type, int level) const {
    const int loopLength = GetPartsCountByType(type) - 1;
    return level <= 0 ? -1 : (level - 1) / loopLength;
}

const ConfigRobotPart& ConfigMergeSettings::GetPartConfig(RobotPartType type, int level) const {
    return *ByType<const ConfigRobotPart*>(type, GetBottom(level).Config, GetTop(level).Config, GetGun(level).Config);
}

LeveledPart<ConfigBottom> ConfigMergeSettings::GetBottom(int level) const {
    return {level, &*_bottoms[GetCorrectPartLevelForConfig(RobotPartType::Bottom, level)]};
}

LeveledPart<ConfigTop> ConfigMergeSettings::GetTop(int level) const {
    return {level, &*_tops[GetCorrectPartLevelForConfig(RobotPartType::Top, level)]};
}

LeveledPart<ConfigGun> ConfigMergeSettings::GetGun(int level) const {
    return {level, &*_guns[GetCorrectPartLevelForConfig(RobotPartType::Guns, level)]};
}

RobotPartLevelsData ConfigMergeSettings::GetRobotConfig(int bottom, int top, int gun) const {
    return {GetBottom(bottom), GetTop(top), GetGun(gun)};
}

RobotPartLevelsData ConfigMergeSettings::GetPlayerRobotConfig() const {
    const DataManager& data = DataManager::Instance();
    return GetRobotConfig(data.PlayerBottom, data.PlayerTop, data.PlayerGun);
}

int ConfigMergeSettings::GetPlayerRobotPartLevelByType(RobotPartType partType) const {
    const DataManager& data = DataManager::Instance();
    return ByType<int>(partType, data.PlayerBottom, data.PlayerTop, data.PlayerGun);
}

// Reads the loop levels that DataManager holds, where GetPartLoop works one out from a level.
int ConfigMergeSettings::GetPartLoopByType(RobotPartType type) const {
    const DataManager& data = DataManager::Instance();
    return ByType<int>(type, data.BottomLoopLevel, data.TopLoopLevel, data.GunLoopLevel);
}

int ConfigMergeSettings::GetMaxMergedRobotLevel() const {
    return DataManager::Instance().MaxMergedRobotLevel;
}

int ConfigMergeSettings::GetMaxPartLevel() const {
    const RobotPartLevelsData robot = GetPlayerRobotConfig();
    // Compares the levels written in the configs, not the player's own, which may lie beyond the
    // tables.
    return std::max({robot.Bottom.Config->_level, robot.Top.Config->_level, robot.Gun.Config->_level});
}

void ConfigMergeSettings::Validate() const {
    // A single entry would make the loop length 0, and the wrapping would divide by it. With two,
    // all levels above 0 share entry 1.
    if (std::min({_bottoms.size(), _tops.size(), _guns.size()}) < 2)
        Fail("each table of parts needs level 0 and at least one more");
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigMergeSettings)
