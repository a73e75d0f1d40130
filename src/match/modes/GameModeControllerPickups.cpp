/*
 * Brings health packs and batteries into the arena at random intervals and scatters the batteries
 * of a destroyed robot. RepeatWhileInPlay waits and then calls one of the two spawn methods, which
 * take an item from its pool only once a free place is found and otherwise skip that round.
 * StopSpawning ends the loops and empties the pools.
 */
#include "match/modes/GameModeController.h"

#include "combat/robot/Robot.h"
#include "core/util/RandomExtensions.h"
#include "engine/base/Log.h"
#include "engine/navigation/Navigation.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/modes/GameModeConfigBase.h"
#include "match/pickups/Battery.h"
#include "match/pickups/BatterySpawnTower.h"
#include "match/pickups/HealthPack.h"

namespace QuorvexGames::Valdrune {

Task<> GameModeController::RepeatWhileInPlay(Vec2 interval, void (GameModeController::*spawn)(),
                                             CancellationToken token) {
    while (GameManager::Instance().IsGameplay) {
        // The wait comes first, so nothing appears at the very start, and its length is drawn anew
        // each round. Once a wait has begun, it is the token that stops the spawn after it, not
        // the loop condition.
        co_await Delay(RandomExtensions::GetValueFromRange(interval), token);
        (this->*spawn)();
    }
}

void GameModeController::StopSpawning() {
    // Cancelled before the pools are cleared, so that no loop goes on to take an item from an
    // emptied pool.
    _inPlay.Cancel();
    _healthPacksPool.Clear();
    _batteriesPool.Clear();
}

void GameModeController::SpawnHealthPack() {
    // A copy, so the shuffle leaves the arena's own list in order. Taking the first free entry
    // after it amounts to a random choice among the free ones.
    auto spawns = _arena->_healthSpawns;
    RandomExtensions::Shuffle(spawns);
    if (const auto free = std::ranges::find_if(spawns, [](const auto& spawn) { return spawn->IsFree(); });
        free != spawns.end())
        (*free)->SpawnHealthPack(_healthPacksPool.Take());
}

void GameModeController::LaunchBattery() {
    auto& points = _arena->_spawnPointsBatteriesDatas;
    RandomExtensions::Shuffle(points);
    const auto free = std::ranges::find_if(points, &BatterySpawnPointData::IsFree);
    if (free == points.end())
        return;
    const auto* tower = _arena->GetObject().GetComponentInChildren<BatterySpawnTower>();
    if (!tower)
        Fail("{} has no battery tower", _arena->GetObject().Name);
    (*free)->IsFree = false;
    Battery& battery = _batteriesPool.Take();
    tower->SpawnBattery(battery, (*free)->SpawnPoint->Position(), *_config._configBatteryPickups);
    // The point was marked as taken at launch, so no later battery aims at it during the flight.
    // It stays taken until Battery::Release frees it.
    battery.SetRelativeSpawnPoint(*free);
    GameManager::Instance().AddNewBattery(battery);
}

void GameModeController::DropBatteries(const Robot& victim) {
    const float radius = _config._configBatteryPickups->_batteryRespawnDistance;
    // These batteries get no spawn point, so picking them up frees none. A victim without
    // batteries yields an empty list.
    for (const Vec3 position : BatterySpawnHelper::GenerateDynamicSquareBatteryPositions(
             victim.Position(), victim.NumberOfBatteries(), radius)) {
        Battery& battery = _batteriesPool.Take();
        GameManager::Instance().AddNewBattery(battery);
        battery.SetParticleState(false);
        // One that fell into a wall could never be picked up again.
        battery.GetTransform().SetPosition(Navigation::Sample(position, 2 * radius).value_or(position));
    }
}

} // namespace QuorvexGames::Valdrune
