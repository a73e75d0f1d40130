/*
 * Runs a use as one coroutine: the speed bonus and the duration, then `Dispose`, then the
 * cooldown, then readiness. Both countdowns stop with the match's token, after which none of the
 * later steps run.
 */
#include "boosters/effects/Booster.h"

#include "boosters/BoostersService.h"
#include "boosters/config/ConfigBooster.h"
#include "combat/robot/Robot.h"
#include "engine/base/Time.h"

namespace QuorvexGames::Valdrune {
namespace {

// Clamped, so the last value raised is exactly 0. A length of 0 waits for no frame and raises
// nothing.
Task<> CountDown(float remaining, const Event<float>* changed, CancellationToken match) {
    while (remaining > 0) {
        co_await NextFrame(match);
        remaining = std::max(remaining - Time::Delta(), 0.0f);
        changed->Raise(remaining);
    }
    // Catches a match that ended during the last event, or before a countdown of no length.
    match.ThrowIfCancelled();
}

} // namespace

bool TimedBooster::IsUsableByBots() const {
    return _config.IsUsableByBots();
}

float TimedBooster::Cooldown() const {
    return _config._cooldown;
}

void TimedBooster::Use(Robot& robot) {
    Started.Raise();
    Run(UseAsync(robot, _service.CancellationToken()));
}

void TimedBooster::ClearCooldown() {
    _isCooldown = false;
    ReadyToUse.Raise();
}

Task<> TimedBooster::UseAsync(Ref<Robot> robot, CancellationToken match) {
    // When the match ends first, the bonus goes with the robot's stats.
    const float speedBonus = _config._increaseMoveSpeed ? _config._bonusMoveSpeedPercent : 0;
    robot->Stats().BonusMoveSpeedPercents += speedBonus;
    co_await CountDown(_config._duration, &DurationChanged, match);
    robot->Stats().BonusMoveSpeedPercents -= speedBonus;
    // Virtual, so the subclass removes its effect before the cooldown begins.
    Dispose();
    co_await CooldownTimerAsync(match);
}

Task<> TimedBooster::CooldownTimerAsync(CancellationToken match) {
    CooldownStarted.Raise(Cooldown());
    _isCooldown = true;
    co_await CountDown(Cooldown(), &CooldownChanged, match);
    ClearCooldown();
}

} // namespace QuorvexGames::Valdrune
