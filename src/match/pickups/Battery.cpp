/*
 * Builds the battery and takes it from flight to pickup and back to its pool. _isAlive is the
 * gate: SetParticleState opens it, and Apply and Release close it.
 */
#include "match/pickups/Battery.h"

#include "combat/robot/Robot.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/pickups/Pickup.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

Battery& Battery::Build(GameObject& root) {
    Battery& battery = root.AddComponent<Battery>();
    battery._loopPS = Pickup::Build(root, "props/battery", Theme::Go);
    battery._trailPS = root.CreateChild("Trail");
    battery._trailPS->GetTransform().SetLocalPosition({0, 3, 0});
    auto& trail = battery._trailPS->AddComponent<TrailRenderer>();
    trail.StartWidth = 2.5f;
    trail.EndWidth = 0;
    trail.StartColor = Theme::Go;
    trail.EndColor = Theme::Go.WithAlpha(0);
    trail.Additive = true;
    return battery;
}

void Battery::SetParticleState(bool isFlying) {
    _isAlive = true;
    _loopPS->SetActive(!isFlying);
    _trailPS->SetActive(isFlying);
    // A reused battery has jumped to a new place, and old trail points would draw a streak across
    // the arena.
    _trailPS->RequireComponent<TrailRenderer>().Clear();
}

void Battery::OnTriggerEnter(Collider& other) {
    if (Robot* robot = Pickup::RobotOf(other); robot && _isAlive)
        Apply(*robot);
}

void Battery::Apply(Robot& robot) {
    // Closed first, so that another touch during the steps below cannot count the battery twice.
    _isAlive = false;
    GameManager::Instance().RemoveBattery(*this);
    robot.BatteryUp();
    Release();
}

void Battery::Release() {
    _isAlive = false;
    // A flight still running would keep moving the battery after its return to the pool.
    Tweens::KillAll(*this);
    if (_batterySpawnPointData)
        std::exchange(_batterySpawnPointData, {})->IsFree = true;
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
