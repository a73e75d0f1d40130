#pragma once

#include "match/modes/GameModeController.h"
#include "match/modes/MatchClock.h"

namespace QuorvexGames::Valdrune {

class ConfigDeathMatch;

/// Every robot for itself: a point for a kill, until the time is up. The records are kept in the order of the ranking.
class DeathMatchController final : public GameModeController {
public:
    DeathMatchController(const ConfigDeathMatch& config, const MatchContext& context);

    void GameSetup() override;
    void GameUpdate() override;
    void GameEnd() override;
    int GetPlayerTeamPlace() const override;

    /// The higher score; on a tie the player, and then whoever reached it last.
    static bool RanksAbove(const RobotRatingInfo& x, const RobotRatingInfo& y);

private:
    static constexpr float EndCountdown = 3; ///< Seconds.

    void SpawnRobots() override;
    void OnRobotDestroyed(Robot& victim, Robot& killer, const Assistants& assists) override;
    const Transform& GetRespawnPoint(const Robot& robot) override;
    void OnRobotsRatingUpdated() const;

    const ConfigDeathMatch& _config;
    MatchClock _clock;
};

} // namespace QuorvexGames::Valdrune
