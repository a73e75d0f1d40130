#pragma once

#include "combat/Forward.h"

namespace QuorvexGames::Valdrune {

/// The level decides a part's stats, and the configuration what is built; levels go on after the looks have run out.
template <class T>
struct LeveledPart {
    int Level = 0;
    const T* Config = nullptr;
};

/// All that a robot is built from.
struct RobotPartLevelsData {
    LeveledPart<ConfigBottom> Bottom;
    LeveledPart<ConfigTop> Top;
    LeveledPart<ConfigGun> Gun;
};

} // namespace QuorvexGames::Valdrune
