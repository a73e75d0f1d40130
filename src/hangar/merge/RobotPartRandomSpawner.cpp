/*
 * Picks which type of robot part comes next and at what level. SpawnPartRandom rolls against the
 * present chances, then lets AdjustChances move them for the next call, so each pick depends on
 * those before it. That history is just the last type and a step into the configured list.
 */
#include "hangar/merge/RobotPartRandomSpawner.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "engine/base/Random.h"

namespace QuorvexGames::Valdrune::Parts {

using enum RobotPartType;

RobotPartRandomSpawner::RobotPartRandomSpawner(const ConfigMergeSettings& settings) : _settings(settings) {}

RobotPartRandomSpawner::Spawn RobotPartRandomSpawner::SpawnPartRandom() {
    const RobotPartType type = GetRandomPartType(Random::Range(0.0f, 100.0f));
    AdjustChances(type);
    Log::Info("Current Chances - Bottom: {}%, Top: {}%, Guns: {}%", ChanceOf(Bottom), ChanceOf(Top), ChanceOf(Guns));
    return {CalculateSpawnLevel(type), type};
}

// The guns also get what the chances leave over.
RobotPartType RobotPartRandomSpawner::GetRandomPartType(float roll) const {
    if (roll < ChanceOf(Bottom))
        return Bottom;
    return roll < ChanceOf(Bottom) + ChanceOf(Top) ? Top : Guns;
}

int RobotPartRandomSpawner::CalculateSpawnLevel(RobotPartType type) const {
    return std::max(_settings.GetPlayerRobotPartLevelByType(type) + _settings._spawnedPartOffsetFromPlayer, 1);
}

void RobotPartRandomSpawner::AdjustChances(RobotPartType picked) {
    const bool isRepeat = _previousPart == None || _previousPart == picked;
    // The first pick counts as a repeat. Another type, or the end of the list, leads back to step
    // 0.
    _step = isRepeat && _step + 1 < int(_settings._partSpawnChanceSteps.size()) ? _step + 1 : 0;
    _previousPart = picked;
}

float RobotPartRandomSpawner::ChanceOf(RobotPartType type) const {
    const float chance = _settings._partSpawnChanceSteps.at(_step);
    // Past step 0, a chance of 20 gives the repeated type 20 and the other two 40 each.
    return _step == 0 || type == _previousPart ? chance : (100 - chance) / 2;
}

} // namespace QuorvexGames::Valdrune::Parts
