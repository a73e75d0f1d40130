/*
 * Moves a gem through its life: it waits to be touched, or, once its bounce is over, returns to
 * its first height and flies to the player's robot. Both ways end in Collect, which tells the
 * subscribers and gives the gem back for reuse.
 */
#include "match/gems/Gem.h"

#include "combat/GameLayers.h"
#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "match/pickups/Pickup.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

namespace {
constexpr float CorrectingSpeed = 20; ///< Units a second.
}

Gem& Gem::Build(GameObject& root) {
    Pickup::Build(root, "props/gem", Theme::Gems);
    return root.AddComponent<Gem>();
}

void Gem::Initialize(Player& player, float followPlayerSpeed) {
    _player = player;
    _followPlayerSpeed = followPlayerSpeed;
    _positionOnY = GetTransform().Position().y;
}

void Gem::SetupBounceSequence(Tween sequence) {
    // Until then the state stays Waiting, so OnUpdate does not pull against the tween.
    _sequence = sequence.OnComplete([this] { _state = State::Correcting; });
}

void Gem::OnTriggerEnter(Collider& other) {
    if (Robot* robot = Pickup::RobotOf(other); robot && robot->IsPlayerRobot && IsUsed()) {
        Collect(*robot);
    } else if (other.GetObject().Layer() == GameLayers::Wall && _sequence.IsActive()) {
        // The bounce is cut short, so the next state is set here instead of by its completion.
        _sequence.Kill();
        _state = State::Correcting;
    }
}

void Gem::OnUpdate() {
    if (_state == State::Correcting) {
        if (FlyTo(Flat(GetTransform().Position()) + Axis::Up * _positionOnY, CorrectingSpeed))
            _state = State::Homing;
    } else if (_state == State::Homing && _player->_robot) {
        if (FlyTo(_player->_robot->_damageTransform->Position(), _followPlayerSpeed))
            Collect(*_player->_robot);
    }
}

bool Gem::FlyTo(Vec3 point, float speed) {
    const Vec3 position = MoveTowards(GetTransform().Position(), point, speed * Time::Delta());
    GetTransform().SetPosition(position);
    // Relies on MoveTowards ending on the point itself instead of passing it.
    return position == point;
}

void Gem::Collect(Robot& robot) {
    robot.ShowGemVFX();
    // Has to come before the release, which clears the subscribers.
    Picked.Raise(robot);
    Release();
}

void Gem::Release() {
    _player = nullptr;
    _state = State::Waiting;
    _sequence.Kill();
    Picked.Clear();
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
