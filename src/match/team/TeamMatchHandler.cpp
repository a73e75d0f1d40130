/*
 * Keeps the team scores and decides when a team match ends. Points pass through `AddScores`, which
 * updates the total and its counter on screen before it tests the victory condition of the mode;
 * `UpdateMatchTime` covers the end by time. The battery mode adds a hold timer on top of that
 * clock.
 */
#include "match/team/TeamMatchHandler.h"

#include "combat/robot/Robot.h"
#include "engine/base/Time.h"
#include "match/GameManager.h"
#include "match/hud/GameplayWindow.h"
#include "match/hud/TeamKillCounter.h"
#include "match/team/ConfigTeamDeathMatch.h"

namespace QuorvexGames::Valdrune {

TeamMatchHandler::TeamMatchHandler(const ConfigTeamDeathMatch& config, float duration)
    : _config(config),
      _clock(duration, config._isUseCountdown ? std::optional(config._countdownDuration) : std::nullopt) {}

// A tie puts more time on the same clock, so a tie at the end of overtime extends the match again.
void TeamMatchHandler::UpdateMatchTime() {
    if (!_clock.Tick())
        return;
    if (!IsTied())
        return GameManager::Instance().MatchEnd();
    _clock.TimeLeft = _config._additionalMatchDuration;
    _isAdditionalTime = true;
}

void TeamMatchHandler::AddScores(RobotRatingInfo& record) {
    ++record._score;
    record._lastKillTime = Time::Now();
    SetTeamScore(record.Robot->Team, TeamScore(record.Robot->Team) + 1);
    if (IsVictoryConditionMet())
        GameManager::Instance().MatchEnd();
}

// Teams are numbered from 1; `at` throws for a number other than 1 or 2.
void TeamMatchHandler::SetTeamScore(int team, int score) {
    _teamsScore.at(team - 1) = score;
    GameplayWindow::Current().KillCounterOf(team).SetScoreAmount(score);
}

bool TeamMatchHandler::HasVictoryAmount(int team) const {
    return TeamScore(team) >= _config._amountForVictory;
}

BatteryPickupMatchHandler::BatteryPickupMatchHandler(const ConfigTeamDeathMatch& config, float duration)
    : TeamMatchHandler(config, duration), _holdTimer(config._configBatteryPickups->_batteryHoldDurationForWin) {}

// The victim's batteries leave the team's total with it: a team at 7 whose victim carried 3 drops
// to 4.
void BatteryPickupMatchHandler::OnRobotDestroyed(RobotRatingInfo& victim, RobotRatingInfo&) {
    const int team = victim.Robot->Team;
    SetTeamScore(team, std::max(TeamScore(team) - std::exchange(victim._score, 0), 0));
}

void BatteryPickupMatchHandler::UpdateMatchTime() {
    TeamMatchHandler::UpdateMatchTime();
    // The base call may just have ended the match, and the hold must not go on after that.
    if (!GameManager::Instance().IsGameplay)
        return;
    UpdateTargetScoreState();
    if (_isHoldTimerActive) {
        HandleActiveHoldTimer();
    } else if (CanShowHoldTimer()) {
        // A hold cannot outlast the match: with 10 seconds to hold and 6 on the clock, it starts
        // at 6.
        _holdTimer = std::min(_holdTimer, _clock.TimeLeft);
        // No shown value is -1, so the first `ShowHoldTime` is sure to update the label, even if
        // the last hold lapsed on the same second.
        _prevHoldTimer = -1;
        SetHoldTimerActive(true);
        ShowHoldTime();
    }
}

void BatteryPickupMatchHandler::HandleActiveHoldTimer() {
    _holdTimer -= Time::Delta();
    ShowHoldTime();
    if (_holdTimer <= 0 || !CanShowHoldTimer())
        SetHoldTimerActive(false);
    // Tested apart from the hold itself, so a timer that runs out on the frame the batteries are
    // lost still ends the match.
    if (_holdTimer <= 0)
        GameManager::Instance().MatchEnd();
}

void BatteryPickupMatchHandler::SetHoldTimerActive(bool isActive) {
    _isHoldTimerActive = isActive;
    GameplayWindow::Current().SetHoldTimerVisibility(isActive);
}

void BatteryPickupMatchHandler::ShowHoldTime() {
    // Rounded up, so 2.1 shows as 3 and zero appears only when the hold is complete.
    const int seconds = int(std::ceil(_holdTimer));
    if (std::exchange(_prevHoldTimer, seconds) != seconds)
        GameplayWindow::Current().UpdateHoldTimer(seconds);
}

void BatteryPickupMatchHandler::UpdateTargetScoreState() const {
    for (const int team : {PlayerTeam, EnemyTeam})
        GameplayWindow::Current().KillCounterOf(team).SetHighlightObjectState(HasVictoryAmount(team));
}

} // namespace QuorvexGames::Valdrune
