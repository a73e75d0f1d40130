#pragma once

#include "match/modes/GameModeController.h"
#include "match/team/TeamMatchHandler.h"

namespace QuorvexGames::Valdrune {

/// Both team modes: the player's team against another, scored by the handler that the configuration asks for.
class TeamDeathMatchController final : public GameModeController {
public:
    TeamDeathMatchController(const ConfigTeamDeathMatch& config, const MatchContext& context);

    void GameSetup() override;
    void GameUpdate() override;
    void GameEnd() override;
    /// The player's team is first on a tie.
    int GetPlayerTeamPlace() const override;
    int GetTeamScoreByTeam(int team) const { return _teamMatchHandler->TeamScore(team); }

private:
    void SpawnRobots() override;
    Robot& CreateRobot(const RobotOrder& order, const ConfigSkin& skin) override;
    void OnRobotDestroyed(Robot& victim, Robot& killer, const Assistants& assists) override;
    void Respawn(Robot& robot) override;
    const Transform& GetRespawnPoint(const Robot& robot) override;
    const std::vector<Ref<Transform>>& SpawnPointsOf(int team) const;

    const ConfigTeamDeathMatch& _config;
    std::unique_ptr<TeamMatchHandler> _teamMatchHandler;
};

} // namespace QuorvexGames::Valdrune
