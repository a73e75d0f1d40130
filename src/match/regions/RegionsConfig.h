#pragma once

#include "match/arenas/ArenasConfig.h"
#include "match/regions/Leagues.h"

namespace QuorvexGames::Engine {
class ParticleSystem;
}

namespace QuorvexGames::Valdrune {

class MergeMenuMap;

struct DeskMaterialColors {
    Color MergeDeskSprite, MergeDeskCenter, MergeCellActive, MergeCellInactive;

    RECORD(DeskMaterialColors, (), MergeDeskSprite, MergeDeskCenter, MergeCellActive, MergeCellInactive)
};

/// One deathmatch map, and the look that the menus have while it is the player's.
struct RegionSettings {
    int _level = 0;
    int _maxGames = 10; ///< Deathmatches until the next region.
    Leagues _league = Leagues::Bronze;
    Asset<ArenaInfo> _map;
    Template<MergeMenuMap> _mergeMenuMap;
    Template<> _hangerEnvironment;
    ArenaPicture _mapIcon;
    Template<ParticleSystem> _footprint;
    DeskMaterialColors _deskMaterialColors;
    /// Seconds that a bot of this region's matches, in any mode, hesitates before it opens fire; where absent, the
    /// range of the global settings.
    std::optional<Vec2> _aiShootingBlockDurationRange;

    RECORD(RegionSettings, (), _level, _maxGames, _league, _map, _mergeMenuMap, _hangerEnvironment, _mapIcon,
           _footprint, _deskMaterialColors, _aiShootingBlockDurationRange)
};

class RegionsConfig final : public ConfigAsset {
public:
    std::vector<RegionSettings> _regions; ///< Levels 1, 2, 3 and so on.

    /// Throws `std::out_of_range` for a level without one.
    const RegionSettings& GetRegion(int level) const;
    int GetNumberOfMaps() const { return int(_regions.size()); }

    void Validate() const;

    RECORD(RegionsConfig, (), _regions)
};

} // namespace QuorvexGames::Valdrune
