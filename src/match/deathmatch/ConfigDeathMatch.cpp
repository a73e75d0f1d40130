/*
 * Answers what a finishing place earns in cups and how it is titled, from the mode's configured
 * tables.
 */
#include "match/deathmatch/ConfigDeathMatch.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigDeathMatch)

namespace QuorvexGames::Valdrune {

int ConfigDeathMatch::GetCupsAmountByPlace(int place) const {
    // With 8 rows, place 9 takes the eighth. An empty table has no last row and is left to
    // GetCups.
    if (!_cupsData.empty() && place > int(_cupsData.size()))
        return _cupsData.back()._cupsAmount;
    return MatchRewards::GetCups(_cupsData, place);
}

std::string ConfigDeathMatch::GetPlaceInMatchTitleByPlaceValue(int place) const {
    const auto row = std::ranges::find(_placesInMatchTitle, place, &PlaceTitle::Place);
    if (row == _placesInMatchTitle.end())
        Fail("Data not found");
    return Localize(row->LocKey, {std::to_string(place)});
}

} // namespace QuorvexGames::Valdrune
