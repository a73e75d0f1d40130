#pragma once

#include "engine/base/Ref.h"

namespace QuorvexGames::Valdrune {

class Robot;

/// One robot's statistics within a match.
struct RobotRatingInfo {
    Ref<Valdrune::Robot> Robot;
    bool IsPlayer = false;
    int _score = 0;         ///< Kills, or the batteries it carries.
    float _damageDealt = 0; ///< Counted in the team modes only.
    int _deaths = 0;
    int _assists = 0;
    double _lastKillTime = 0; ///< Game time of its last score.
    int KillStreak = 0;       ///< Its longest.
};

} // namespace QuorvexGames::Valdrune
