/*
 * Finds regions by level and checks the list of them.
 */
#include "match/regions/RegionsConfig.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::RegionsConfig)

namespace QuorvexGames::Valdrune {

const RegionSettings& RegionsConfig::GetRegion(int level) const {
    const auto found = std::ranges::find(_regions, level, &RegionSettings::_level);
    if (found == _regions.end())
        throw std::out_of_range(
            fmt::format("Config {} contains no {} with level {}", AssetName(), "RegionSettings", level));
    return *found;
}

void RegionsConfig::Validate() const {
    if (_regions.empty())
        Fail("there must be a region");
    // The counter moves on with each region, so gaps, duplicates and a wrong order are all caught.
    // Levels 1, 2, 4 fail at the third, where level - 1 gives 3, the one expected.
    for (int level = 1; const RegionSettings& region : _regions)
        if (region._level != level++ || !region._map)
            Fail("region {} needs that level and a map", level - 1);
}

} // namespace QuorvexGames::Valdrune
