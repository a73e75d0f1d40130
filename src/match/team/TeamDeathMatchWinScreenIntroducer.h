#pragma once

#include "data/GameEnums.h"
#include "match/modes/RobotRatingInfo.h"

#include <vector>

namespace QuorvexGames::Valdrune {

class ConfigTeamDeathMatch;
class MatchEndRobotInfo;
class TeamDeathMatchController;
class TeamDeathMatchVictoryWindow;

/// Ranks the robots of a finished team match, credits experience and cups, and fills and shows the result window.
class TeamDeathMatchWinScreenIntroducer {
public:
    using Records = std::vector<const RobotRatingInfo*>;

    TeamDeathMatchWinScreenIntroducer(const TeamDeathMatchController& controller, const ConfigTeamDeathMatch& config);

    void IntroduceWinScreen();

    /// By score and assists against deaths; two robots may share a place.
    static int GetPlaceInTeam(const RobotRatingInfo& robot, const Records& team, const ConfigTeamDeathMatch& config);

private:
    void FillRows(const std::vector<Ref<MatchEndRobotInfo>>& rows, const Records& team, bool hasWon) const;
    void SetupPlayerPersonalStats() const;
    /// Among all robots; a tie goes to `robot`. For the best in a team, `mvpPlace`.
    int GetStatisticPlace(const RobotRatingInfo& robot, MedalTypes type, int mvpPlace) const;

    const TeamDeathMatchController& _controller;
    const ConfigTeamDeathMatch& _config;
    TeamDeathMatchVictoryWindow& _window;
    Records _teamA, _teamB; ///< The best first.
    int _playerPlace;       ///< Within the team.
};

} // namespace QuorvexGames::Valdrune
