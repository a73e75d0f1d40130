/*
 * Launches batteries from the arena's tower along an arc and works out the ring in which dropped
 * ones land.
 */
#include "match/pickups/BatterySpawnTower.h"

#include "combat/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelMotion.h"
#include "engine/tween/Tween.h"
#include "match/modes/GameModeConfigBase.h"
#include "match/pickups/Battery.h"

namespace QuorvexGames::Valdrune {

BatterySpawnTower& BatterySpawnTower::Build(GameObject& root) {
    root.AddComponent<CapsuleCollider>(5.0f, 20.0f, Vec3(0, 4, 0));
    auto& tower = root.AddComponent<BatterySpawnTower>();
    // The model must have a child named "mouth", as its transform is where the flights start.
    tower._spawnPoint = Model::Named("props/battery_tower").CreateUnder(root).FindChild("mouth")->GetTransform();
    return tower;
}

void BatterySpawnTower::OpenTower() const {
    if (auto* motion = GetObject().GetComponentInChildren<ModelMotion>())
        motion->Shoot(0.6f);
}

void BatterySpawnTower::SpawnBattery(Battery& battery, Vec3 targetPoint, const ConfigBatteryPickups& config) const {
    OpenTower();
    const Vec3 start = _spawnPoint->Position();
    battery.GetTransform().SetPosition(start);
    battery.SetParticleState(true);
    // The added height is zero at both ends and peaks halfway, where 4 * 0.5 * 0.5 is 1. With an
    // arc height of 6 it is 4.5 at a quarter of the way and 6 in the middle.
    const auto fly = [&battery, start, targetPoint, height = config._arcHeight](float t) {
        battery.GetTransform().SetPosition(Lerp(start, targetPoint, t) + Axis::Up * (4 * height * t * (1 - t)));
    };
    // The tween belongs to the battery, which lets Battery::Release stop it in mid-flight.
    Tweens::Value(battery, 0, 1, config._travelDuration, fly).SetEase(Ease::Linear).OnComplete([&battery] {
        battery.SetParticleState(false);
    });
}

std::vector<Vec3> BatterySpawnHelper::GenerateDynamicSquareBatteryPositions(Vec3 center, int numberOfBatteries,
                                                                            float spacing) {
    std::vector<Vec3> positions;
    // Four batteries get the yaws 90, 0, -90 and -180. With none the loop is skipped, so nothing
    // is divided by zero.
    for (int i = 0; i < numberOfBatteries; ++i)
        positions.push_back(center + YawDirection(90 - 360.0f * float(i) / float(numberOfBatteries)) * spacing);
    return positions;
}

} // namespace QuorvexGames::Valdrune
