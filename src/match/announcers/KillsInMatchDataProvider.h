#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace QuorvexGames::Valdrune {

class ConfigKillStreakAnnouncer;
class GameModeController;
class Robot;

/// Follows every robot's kills to find streaks and the player's revenge, and notes the longest streaks in the records.
class KillsInMatchDataProvider final : public Object {
public:
    Event<> OnPlayerRobotDied;
    Event<int> OnPlayerKillStreakIncreased; ///< With the streak.
    Event<int> OnRevenge;                   ///< With the player's health.

    explicit KillsInMatchDataProvider(const ConfigKillStreakAnnouncer& config) : _configKillStreakAnnouncer(config) {}

    /// At the start and at the end of a match.
    void Initialize(GameModeController& controller);
    void Dispose();

private:
    struct RobotsKillStreaksData {
        int KillStreakValue = 0;
        double LastKillTime = 0; ///< Game time; at first, that of the match's start.
    };

    void OnRobotDestroyed(Robot& victim, Robot& killer);

    const ConfigKillStreakAnnouncer& _configKillStreakAnnouncer;
    Ref<GameModeController> _controller;
    OrderedMap<const Robot*, RobotsKillStreaksData> _robotsKillStreaksData;
    const Robot* _playerKiller = nullptr;
};

} // namespace QuorvexGames::Valdrune
