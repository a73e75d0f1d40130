#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

class BoostersService;
class ConfigBooster;
class Robot;

/// Carries out the uses of one booster type, one at a time. Times are seconds of game time.
class IBooster : public Object {
public:
    // In the order of one use.
    Event<> Started;
    Event<float> DurationChanged; ///< Each frame, with what remains, down to 0.
    Event<> Finished;
    Event<float> CooldownStarted; ///< With its length.
    Event<float> CooldownChanged; ///< Each frame, with what remains, down to 0.
    Event<> ReadyToUse;

    virtual bool IsUsableByBots() const = 0;
    virtual float Cooldown() const = 0;

    virtual void Use(Robot& robot) = 0;
    /// Announces that it is ready. Its timers are stopped by the match's token, not by this.
    virtual void ClearCooldown() = 0;
    /// Removes the effect, if it is in place.
    virtual void Dispose() = 0;
};

/// The timing of a use. A subclass puts its effect in place in `Use` and removes it in `Dispose`, and then calls these.
class TimedBooster : public IBooster {
public:
    TimedBooster(const ConfigBooster& config, BoostersService& service) : _config(config), _service(service) {}

    bool IsCooldown() const { return _isCooldown; }
    bool IsUsableByBots() const final;
    float Cooldown() const final;

    void Use(Robot& robot) override;
    void ClearCooldown() final;
    void Dispose() override { Finished.Raise(); }

private:
    Task<> UseAsync(Ref<Robot> robot, CancellationToken match);
    Task<> CooldownTimerAsync(CancellationToken match);

    const ConfigBooster& _config;
    BoostersService& _service;
    bool _isCooldown = false;
};

/// A booster that knows the class of its configuration.
template <class T>
class Booster : public TimedBooster {
protected:
    Booster(const T& config, BoostersService& service) : TimedBooster(config, service), Config(config) {}

    const T& Config;
};

} // namespace QuorvexGames::Valdrune
