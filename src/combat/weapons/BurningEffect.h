/*
 * Deals a fixed damage to one victim again and again until its time runs out. Reset refills the
 * time and Dispose ends it, while Update counts down both the time and the pause between hits.
 */
#pragma once

#include "combat/damage/EffectsData.h"
#include "combat/damage/IDamageable.h"
#include "combat/weapons/ConfigShootingMechanics.h"

namespace QuorvexGames::Valdrune {

/// Hurts its victim at intervals, for a while after the last lick of a flame.
class BurningEffect final : public IShootingMechanicEffect {
public:
    BurningEffect(IDamageSource& source, IDamageable& target, int damage, const ConfigFlameThrowerMechanic& config)
        : _robot(source), _target(target), _config(config), _damage(damage) {}

    float LifeTime() const override { return _currentDuration; }
    const Template<ParticleSystem>& GetEffectVfx() const override { return _config._burningVfx; }
    // Leaves the pause alone, so renewed flames prolong the burning without putting off the next
    // hit.
    void Reset() override { _currentDuration = _config._burningDuration; }
    void Dispose() override { _currentDuration = 0; }

    void Update(float deltaTime) override {
        if (_currentDuration <= 0)
            return;
        // The hit falls on the update after the pause has run out. With a pause of 0.5 and updates
        // of 0.25, two updates wait and the third hurts.
        if (_currentDelay > 0) {
            _currentDelay -= deltaTime;
        } else {
            _currentDelay = _config._burningDamageDelay;
            _target->TakeDamage(float(_damage), *_robot, false, false);
        }
        // If the hit has led to Dispose, this takes the time from 0 to below, which still counts
        // as over.
        _currentDuration -= deltaTime;
    }

private:
    Ref<IDamageSource> _robot;
    Ref<IDamageable> _target;
    // A reference, so the config must outlive the effect. It must also stay declared above the two
    // timers, whose initial values are read from it.
    const ConfigFlameThrowerMechanic& _config;
    int _damage;
    float _currentDuration = _config._burningDuration;
    float _currentDelay = _config._burningDamageDelay;
};

} // namespace QuorvexGames::Valdrune
