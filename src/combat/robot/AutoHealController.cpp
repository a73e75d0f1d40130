/*
 * Waits after each shot or hit, then heals a little every frame until the robot is full. Each new
 * shot or hit stops the running task and starts the wait again. `Init` starts no healing itself,
 * and the component destroys itself when the robot is released.
 */
#include "combat/robot/AutoHealController.h"

#include "combat/robot/Robot.h"
#include "combat/robot/RobotGun.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Time.h"
#include "engine/render/effects/ParticleSystem.h"

namespace QuorvexGames::Valdrune {

void AutoHealController::Init(Robot& robot, float healPercentPerSecond) {
    _owner = robot;
    _healPercentPerSecond = healPercentPerSecond;
    robot.Released.Subscribe(this, &AutoHealController::Release);
    robot.Gun().Shot.Subscribe(this, &AutoHealController::Restart);
    robot.DamageReceived.Subscribe(this, &AutoHealController::Restart);
}

void AutoHealController::Restart() {
    StopHealing();
    if (GetObject().IsActiveInHierarchy())
        _healing = StartRoutine(Heal());
}

void AutoHealController::StopHealing() {
    _healing.Stop();
    _owner->_healContinuousVFX->Stop();
}

Task<> AutoHealController::Heal() {
    co_await Delay(ConfigSettings::Instance()._selfHealDelayAfterDamage);
    Robot& robot = *_owner;
    for (; robot.CurrentHp() < robot.MaxHp; co_await NextFrame()) {
        robot._healContinuousVFX->Play();
        // A share of the maximum, scaled by frame time: 5 percent of 200 over 0.02 seconds gives
        // 0.2.
        robot.Heal(Time::Delta() * _healPercentPerSecond * robot.MaxHp / 100, false);
    }
    robot._healContinuousVFX->Stop();
}

void AutoHealController::Release() {
    StopHealing();
    // The robot and its gun outlive this component, so its subscriptions must go while `_owner`
    // still leads to them.
    _owner->Released.Unsubscribe(this);
    _owner->Gun().Shot.Unsubscribe(this);
    _owner->DamageReceived.Unsubscribe(this);
    _owner = nullptr;
    DestroyComponent();
}

} // namespace QuorvexGames::Valdrune
