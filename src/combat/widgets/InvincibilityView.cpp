/*
 * Keeps a particle effect at a robot's position without being parented to it. `Build` assembles
 * the object once, and `Setup` binds it to a robot and subscribes to three events, each of which
 * can lead to `Release`.
 */
#include "combat/widgets/InvincibilityView.h"

#include "combat/robot/Robot.h"
#include "engine/render/effects/ParticleSystem.h"
#include "ui/motion/CopyPosition.h"

namespace QuorvexGames::Valdrune {

InvincibilityView& InvincibilityView::Build(GameObject& root, std::string_view recipe) {
    auto& view = root.AddComponent<InvincibilityView>();
    root.AddComponent<ParticleSystem>(recipe, true);
    view._tracer = root.AddComponent<CopyPosition>();
    view._tracer->_useLateFrameStep = true;
    return view;
}

void InvincibilityView::Setup(Robot& robot) {
    _robot = robot;
    _tracer->SetTarget(&robot.GetTransform());
    robot.Released.Subscribe(this, &InvincibilityView::Release);
    robot.HiddenOnMatchEnded.Subscribe(this, &InvincibilityView::Release);
    // Only the change to false matters; a repeated true leaves the effect running.
    robot.InvincibilityChanged.Subscribe(this, [this](bool isInvincible) {
        if (!isInvincible)
            Release();
    });
}

void InvincibilityView::Release() {
    // Taking the robot out of `_robot` first means that each binding is undone once, even if
    // `Release` is called again.
    if (Robot* robot = std::exchange(_robot, nullptr).Get()) {
        robot->Released.Unsubscribe(this);
        robot->HiddenOnMatchEnded.Unsubscribe(this);
        robot->InvincibilityChanged.Unsubscribe(this);
    }
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
