#pragma once

#include "combat/damage/Chance.h"
#include "combat/robot/Robot.h"

namespace QuorvexGames::Valdrune {

/// What a booster does to one victim: a share of its full health, with the owner's bonus and critical hits.
struct BoosterHit {
    float Damage;
    bool IsCritical;

    BoosterHit(const Robot& owner, const IDamageable& victim, float percent, Roll roll = {})
        : Damage(WithBonus(percent, owner.BonusDamagePercent()) * victim.MaxHp / 100),
          IsCritical(roll.IsWithin(owner.CriticalDamageChance())) {
        if (IsCritical)
            Damage *= owner.CriticalDamagePercent() / 100;
    }
};

} // namespace QuorvexGames::Valdrune
