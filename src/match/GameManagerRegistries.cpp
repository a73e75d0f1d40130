/*
 * Small edits to the match manager's lists of robots, batteries and damaged enemies, with the
 * events for having damaged them all and for an assist.
 */
#include "match/GameManager.h"

#include "engine/base/Log.h"

namespace QuorvexGames::Valdrune {

void GameManager::RegisterRobot(Ref<Robot> robot) {
    if (std::ranges::count(_currentRobots, robot) > 0)
        Fail("The robot is registered already");
    _currentRobots.push_back(robot);
}

void GameManager::RemoveBattery(const Battery& battery) {
    std::erase(_liveBatteries, &battery);
}

void GameManager::SetupDamagedEnemiesData(const Robot& robot) {
    if (std::ranges::count(_damagedEnemiesInMatch, &robot) == 0)
        _damagedEnemiesInMatch.push_back(&robot);
    // One robot is left out of the count, so with 6 registered the event needs 5 distinct entries.
    // From then on each further call raises it again.
    const int enemies = int(_currentRobots.size()) - 1;
    if (int(_damagedEnemiesInMatch.size()) >= enemies)
        OnDamagedAllEnemies.Raise(enemies);
}

void GameManager::IncreaseAssistForPlayer() {
    OnPlayerAssist.Raise();
    Log::Info("Assist for player");
}

} // namespace QuorvexGames::Valdrune
