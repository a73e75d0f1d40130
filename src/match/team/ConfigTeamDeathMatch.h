/*
 * Holds the settings of a team mode as one record, with small lookups for the values that depend
 * on result or place. The controller reads the team sizes and the mode from it and passes the
 * whole record on to the scoring handler and the win screen.
 */
#pragma once

#include "match/modes/GameModeConfigBase.h"

namespace QuorvexGames::Valdrune {

/// The rules of one team mode.
class ConfigTeamDeathMatch final : public GameModeConfigBase {
public:
    GameMode _gameMode = GameMode::TeamDeathMatch;
    Sprite _scoreIcon;
    // Counts the player's own robot. Both sizes are upper limits: an arena with 3 spawn points for
    // a team of 4 gets 3 robots.
    int _playerTeamSize = 4;
    int _enemyteamSize = 4;
    int _amountForVictory = 15;

    // The clock, in seconds.
    int _matchDuration = 0;
    bool _isUseCountdown = false;
    float _countdownDuration = 3;
    float _additionalMatchDuration = 0; ///< Of each overtime.

    // Cover.
    bool _invisibilityAllowed = false;
    bool _disableInvisibilityOnShot = false;
    float _resetInvisibilityAfterShot = 2; ///< Seconds.

    // The result.
    float _assistsDivider = 0; ///< This many assists are rated as one kill.
    // Has to be set, as _assistsDivider does: Validate refuses the default of 0.
    float _deathsDivider = 0;
    int _matchRewardMultiplierForAd = 0;
    std::string _winTitleLocKey;
    std::string _loseTitleLocKey;
    std::string _bestInTeamLocKey;
    std::string _inTeamLocKey;
    // Validate asks both tables for places 1 up to the larger team size. With teams of 3 and 4,
    // each table is asked for place 4 as well.
    std::vector<CupsData> _cupsDataForWinningTeam;
    std::vector<CupsData> _cupsDataForLosingTeam;
    // The first row with the wanted medal type is used, and a type without a row is a failure.
    std::vector<MedalsData> _medalsData;
    std::vector<MatchRewardData> _teamDeathMatchRewardData;
    int _gemsForWin = 0;
    int _gemsForLose = 0;

    std::string GetEndMatchWindowTitleByResult(bool isVictory) const;
    /// A place beyond the icons takes the last.
    const Sprite& GetMedalIconByTypeAndPlace(MedalTypes medalType, int place) const;
    int GetCupsAmountByPlace(int place, bool isWinningTeam) const;
    int GetGemsAmountByMatchResult(bool isVictory) const { return isVictory ? _gemsForWin : _gemsForLose; }

    void Validate() const;

    // The fields are named one by one, so a new one has to be added to this list as well.
    RECORD(ConfigTeamDeathMatch, (GameModeConfigBase), _gameMode, _scoreIcon, _playerTeamSize, _enemyteamSize,
           _amountForVictory, _matchDuration, _isUseCountdown, _countdownDuration, _additionalMatchDuration,
           _invisibilityAllowed, _disableInvisibilityOnShot, _resetInvisibilityAfterShot, _assistsDivider,
           _deathsDivider, _matchRewardMultiplierForAd, _winTitleLocKey, _loseTitleLocKey, _bestInTeamLocKey,
           _inTeamLocKey, _cupsDataForWinningTeam, _cupsDataForLosingTeam, _medalsData, _teamDeathMatchRewardData,
           _gemsForWin, _gemsForLose)
};

} // namespace QuorvexGames::Valdrune
