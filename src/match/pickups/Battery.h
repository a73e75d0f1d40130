#pragma once

#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Valdrune {

class Robot;
struct BatterySpawnPointData;

/// What the teams of a resource brawl collect. Any robot that touches it takes it, even in flight.
class Battery final : public PoolableObject {
public:
    static Battery& Build(GameObject& root);

    /// Whether it can be picked up.
    bool IsAlive() const { return _isAlive; }
    /// Shows it flying or resting, and lets it be picked up.
    void SetParticleState(bool isFlying);
    /// Its release frees that point.
    void SetRelativeSpawnPoint(std::shared_ptr<BatterySpawnPointData> point) {
        _batterySpawnPointData = std::move(point);
    }
    void Apply(Robot& robot);
    void Release() override;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<GameObject> _loopPS, _trailPS;
    bool _isAlive = false;
    std::shared_ptr<BatterySpawnPointData> _batterySpawnPointData;
};

} // namespace QuorvexGames::Valdrune
