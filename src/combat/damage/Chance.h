#pragma once

#include "engine/base/Random.h"

namespace QuorvexGames::Valdrune {

/// One draw, against which any number of chances in percent can be tried.
class Roll {
public:
    bool IsWithin(float chance) const { return chance > 0 && chance >= _percent; }

private:
    float _percent = Random::Value() * 100;
};

/// Draws nothing for a chance of 0, which never succeeds.
inline bool RollChance(float percent) {
    return percent > 0 && Roll().IsWithin(percent);
}

inline float WithBonus(float value, float percent) {
    return value + value * percent / 100;
}

} // namespace QuorvexGames::Valdrune
