#pragma once

#include "data/saves/ModuleFile.h"
#include "engine/base/OrderedMap.h"
#include "match/regions/Leagues.h"
#include "progression/achievements/AchievementsTypes.h"

namespace QuorvexGames::Valdrune {

/// What the player has done.
struct AchievementsData {
    OrderedMap<AchievementsTypes, int> Data;
    std::vector<bool> RobotLevelSetupStatuses; ///< Entry N: a robot of level N + 1 has been set up.
    Leagues League = Leagues::Bronze;          ///< Rises with every new region, without a limit.
    int NumberMatchesOnLeague = 0;
    bool IsTearDownAllWalls = false; ///< In one match; it freezes the walls' counter.

    RECORD(AchievementsData, (), Data, RobotLevelSetupStatuses, League, NumberMatchesOnLeague, IsTearDownAllWalls)
};

/// What the player has been paid for: a flag for each tier.
struct AchievementsProgressData {
    OrderedMap<AchievementsTypes, std::vector<bool>> GeneralProgressData;

    RECORD(AchievementsProgressData, (), GeneralProgressData)
};

inline constexpr ModuleFile<AchievementsData> AchievementsFile{"achievements_data.json"};
inline constexpr ModuleFile<AchievementsProgressData> AchievementsProgressFile{"achievements_progress_data.json"};

} // namespace QuorvexGames::Valdrune
