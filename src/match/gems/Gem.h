#pragma once

#include "core/pools/PoolableObject.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

class Player;
class Robot;

/// Only the player's robot collects it. One that was thrown out of a chest comes to the player by itself.
class Gem final : public PoolableObject {
public:
    /// Its release drops the subscribers.
    Event<Robot&> Picked;

    static Gem& Build(GameObject& root);

    /// Once it has been placed. The speed is in units a second.
    void Initialize(Player& player, float followPlayerSpeed);
    /// When that ends, or the gem hits a breakable wall, it sinks to its first height and then homes.
    void SetupBounceSequence(Tween sequence);
    void Release() override;

private:
    enum class State { Waiting, Correcting, Homing };

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    /// Answers whether it has arrived.
    bool FlyTo(Vec3 point, float speed);
    void Collect(Robot& robot);

    Ref<Player> _player;
    Tween _sequence;
    float _followPlayerSpeed = 0;
    float _positionOnY = 0;
    State _state = State::Waiting;
};

} // namespace QuorvexGames::Valdrune
