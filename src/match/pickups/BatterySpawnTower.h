#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

class Battery;
class ConfigBatteryPickups;

/// Throws the batteries of a resource brawl into its arena.
class BatterySpawnTower final : public Component {
public:
    /// It stands on its object's origin, and is 12 wide.
    static BatterySpawnTower& Build(GameObject& root);

    void SpawnBattery(Battery& battery, Vec3 targetPoint, const ConfigBatteryPickups& config) const;

private:
    void OpenTower() const;

    Ref<Transform> _spawnPoint;
};

namespace BatterySpawnHelper {

/// Evenly round a circle of radius `spacing`, starting at +x.
std::vector<Vec3> GenerateDynamicSquareBatteryPositions(Vec3 center, int numberOfBatteries, float spacing);

} // namespace BatterySpawnHelper

} // namespace QuorvexGames::Valdrune
