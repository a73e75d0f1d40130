#pragma once

#include "match/modes/MatchClock.h"
#include "match/modes/RobotRatingInfo.h"

#include <array>

namespace QuorvexGames::Valdrune {

class ConfigTeamDeathMatch;

inline constexpr int PlayerTeam = 1, EnemyTeam = 2;

/// The scores, the clock and the end condition of a team match. A tie at the end of the time goes into overtime.
class TeamMatchHandler {
public:
    TeamMatchHandler(const ConfigTeamDeathMatch& config, float duration);
    virtual ~TeamMatchHandler() = default;

    int TeamScore(int team) const { return _teamsScore.at(team - 1); }

    virtual void UpdateMatchTime();
    virtual void OnRobotDestroyed(RobotRatingInfo& victim, RobotRatingInfo& killer) = 0;
    /// A point for the robot and its team.
    void AddScores(RobotRatingInfo& record);

protected:
    virtual bool IsVictoryConditionMet() const = 0;
    void SetTeamScore(int team, int score);
    bool HasVictoryAmount(int team) const;
    bool IsTied() const { return TeamScore(PlayerTeam) == TeamScore(EnemyTeam); }

    const ConfigTeamDeathMatch& _config;
    MatchClock _clock;
    bool _isAdditionalTime = false;

private:
    std::array<int, 2> _teamsScore{};
};

/// The first team to reach the victory amount of kills wins; in overtime, the first kill.
class KillTeamMatchHandler final : public TeamMatchHandler {
public:
    using TeamMatchHandler::TeamMatchHandler;

    void OnRobotDestroyed(RobotRatingInfo&, RobotRatingInfo& killer) override { AddScores(killer); }

private:
    bool IsVictoryConditionMet() const override {
        return _isAdditionalTime || HasVictoryAmount(PlayerTeam) || HasVictoryAmount(EnemyTeam);
    }
};

/// A team's score is the batteries that it carries. The match ends when the victory amount has been held for long
/// enough: that time is shared by both teams, and is not given back when a hold lapses.
class BatteryPickupMatchHandler final : public TeamMatchHandler {
public:
    BatteryPickupMatchHandler(const ConfigTeamDeathMatch& config, float duration);

    void UpdateMatchTime() override;
    void OnRobotDestroyed(RobotRatingInfo& victim, RobotRatingInfo& killer) override;

private:
    bool IsVictoryConditionMet() const override { return _isAdditionalTime && !IsTied(); }
    bool CanShowHoldTimer() const { return HasVictoryAmount(PlayerTeam) || HasVictoryAmount(EnemyTeam); }
    void HandleActiveHoldTimer();
    void SetHoldTimerActive(bool isActive);
    void ShowHoldTime();
    void UpdateTargetScoreState() const;

    bool _isHoldTimerActive = false;
    float _holdTimer;        ///< Seconds left to hold.
    int _prevHoldTimer = -1; ///< The whole seconds last shown.
};

} // namespace QuorvexGames::Valdrune
