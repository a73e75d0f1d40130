/*
 * Derives kill streaks and revenge from the robots destroyed in a match. Initialize subscribes to
 * the controller and makes an entry for each rated robot; the handler relies on these, since its
 * lookups of victim and killer throw for an unknown robot.
 */
#include "match/announcers/KillsInMatchDataProvider.h"

#include "combat/robot/Robot.h"
#include "engine/base/Time.h"
#include "match/announcers/ConfigKillStreakAnnouncer.h"
#include "match/modes/GameModeController.h"

namespace QuorvexGames::Valdrune {

void KillsInMatchDataProvider::Initialize(GameModeController& controller) {
    // Clears the previous match first, so calling this twice leaves neither an old subscription
    // nor old entries.
    Dispose();
    _controller = controller;
    controller.RobotDestroyed.Subscribe(this, &KillsInMatchDataProvider::OnRobotDestroyed);
    for (const RobotRatingInfo& record : controller.Ratings())
        _robotsKillStreaksData[record.Robot.Get()].LastKillTime = Time::Now();
}

void KillsInMatchDataProvider::Dispose() {
    if (_controller)
        _controller->RobotDestroyed.Unsubscribe(this);
    _robotsKillStreaksData.clear();
    _playerKiller = nullptr;
}

void KillsInMatchDataProvider::OnRobotDestroyed(Robot& victim, Robot& killer) {
    if (victim.IsPlayerRobot) {
        _playerKiller = &killer;
        OnPlayerRobotDied.Raise();
    } else if (killer.IsPlayerRobot && &victim == _playerKiller) {
        OnRevenge.Raise(int(killer.CurrentHp()));
        // Forgotten once avenged, so one death gives one revenge at most.
        _playerKiller = nullptr;
    }

    _robotsKillStreaksData.at(&victim).KillStreakValue = 0;
    RobotsKillStreaksData& streak = _robotsKillStreaksData.at(&killer);
    // The exchange stores the new time and returns the old one. With a duration of 10, kills at 20
    // and 29 make a streak of 2, and one at 40 starts again at 1, with no event and no record.
    if (std::exchange(streak.LastKillTime, Time::Now()) <
        Time::Now() - _configKillStreakAnnouncer._killStreakDuration) {
        streak.KillStreakValue = 1;
        return;
    }
    int& longest = _controller->GetRatingInfoByRobot(killer).KillStreak;
    longest = std::max(longest, ++streak.KillStreakValue);
    if (killer.IsPlayerRobot)
        OnPlayerKillStreakIncreased.Raise(streak.KillStreakValue);
}

} // namespace QuorvexGames::Valdrune
