/*
 * Lets a coin be picked up once, then flies it to where the robot stood and destroys it.
 */
#include "match/pickups/Money.h"

#include "combat/robot/Robot.h"
#include "engine/tween/Tween.h"
#include "match/GameManager.h"
#include "match/pickups/Pickup.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

Money& Money::Build(GameObject& root) {
    Pickup::Build(root, "props/coin", Theme::Cash);
    return root.AddComponent<Money>();
}

void Money::OnCreate() {
    GameManager::Instance().RegisterClearedObject(GetObject());
}

void Money::OnTriggerStay(Collider& other) {
    const Robot* robot = Pickup::RobotOf(other);
    // The robot is tested first, so other colliders do not use up the coin. The exchange turns
    // away repeated contacts during the flight.
    if (!robot || std::exchange(_pickedUp, true))
        return;
    Tweens::Move(GetTransform(), robot->Position(), _tweenTime).OnComplete([this] { GetObject().Destroy(); });
    OnPickUp.Raise();
}

} // namespace QuorvexGames::Valdrune
