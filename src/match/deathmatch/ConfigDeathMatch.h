#pragma once

#include "match/modes/GameModeConfigBase.h"

namespace QuorvexGames::Valdrune {

struct PlaceTitle {
    int Place = 0;
    std::string LocKey; ///< Its one parameter is the place.

    RECORD(PlaceTitle, (), Place, LocKey)
};

class ConfigDeathMatch final : public GameModeConfigBase {
public:
    int _adMultiplier = 0; ///< Of cash and gems, for watching an ad.
    std::vector<MatchRewardData> _deathMatchRewardData;
    std::vector<CupsData> _cupsData;
    std::vector<PlaceTitle> _placesInMatchTitle;

    /// A place beyond the table takes its last row. Both throw for a place that has no row otherwise.
    int GetCupsAmountByPlace(int place) const;
    std::string GetPlaceInMatchTitleByPlaceValue(int place) const;

    RECORD(ConfigDeathMatch, (GameModeConfigBase), _adMultiplier, _deathMatchRewardData, _cupsData, _placesInMatchTitle)
};

} // namespace QuorvexGames::Valdrune
