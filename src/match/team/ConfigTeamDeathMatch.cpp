/*
 * Looks up what a team match shows and pays at its end, by result or by place, and checks the
 * configured values.
 */
#include "match/team/ConfigTeamDeathMatch.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigTeamDeathMatch)

namespace QuorvexGames::Valdrune {

std::string ConfigTeamDeathMatch::GetEndMatchWindowTitleByResult(bool isVictory) const {
    return Localize(isVictory ? _winTitleLocKey : _loseTitleLocKey);
}

const Sprite& ConfigTeamDeathMatch::GetMedalIconByTypeAndPlace(MedalTypes medalType, int place) const {
    const auto row = std::ranges::find(_medalsData, medalType, &MedalsData::_medalType);
    if (row == _medalsData.end())
        Fail("Incorrect medal type");
    // Places count from 1. With 3 icons, place 2 reads index 1, and place 5 is cut to 3 and reads
    // index 2.
    return row->_icons.at(std::min(place, int(row->_icons.size())) - 1);
}

int ConfigTeamDeathMatch::GetCupsAmountByPlace(int place, bool isWinningTeam) const {
    return MatchRewards::GetCups(isWinningTeam ? _cupsDataForWinningTeam : _cupsDataForLosingTeam, place);
}

void ConfigTeamDeathMatch::Validate() const {
    if (_assistsDivider <= 0 || _deathsDivider <= 0)
        Fail("_assistsDivider and _deathsDivider must be above 0");
    if (_canSpawnBatteries && !_configBatteryPickups)
        Fail("_configBatteryPickups: needed for batteries");
    // The amounts are dropped: the calls are made so that a place GetCups cannot handle comes to
    // light here and not at the end of a match.
    for (int place = 1; place <= std::max(_playerTeamSize, _enemyteamSize); ++place)
        for (const bool isWinningTeam : {true, false})
            GetCupsAmountByPlace(place, isWinningTeam);
}

} // namespace QuorvexGames::Valdrune
