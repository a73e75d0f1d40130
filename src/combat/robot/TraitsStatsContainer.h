#pragma once

#include "combat/Forward.h"
#include "engine/base/Ref.h"

namespace QuorvexGames::Valdrune {

/// The bonuses of one robot, all in percent. Talents and boosters write them, and the robot reads them as it goes.
struct TraitsStatsContainer {
    Ref<Valdrune::Robot> Robot;
    float BonusDamagePercents = 0;
    float BonusHpPercents = 0;
    float BonusMoveSpeedPercents = 0;
    float BonusReloadSpeedPercents = 0;
    float CriticalChance = 0;
    float CriticalDamage = 0; ///< Of the normal damage: 200 doubles it.
    float DamageDodgeChance = 0;
    float DamageReturnPercents = 0;
    float FullReloadChance = 0; ///< On each frame of reloading.
    float OneShotChance = 0;
};

} // namespace QuorvexGames::Valdrune
