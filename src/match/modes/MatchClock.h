#pragma once

#include "engine/Forward.h"

#include <optional>

namespace QuorvexGames::Valdrune {

/// The time left in a match, as the battle screen shows it.
class MatchClock {
public:
    float TimeLeft; ///< Seconds.

    /// With `countdown`, the last seconds are counted down on the screen, once.
    MatchClock(float duration, std::optional<float> countdown) : TimeLeft(duration), _countdown(countdown) {}

    /// Takes this frame off, and answers whether the time is up.
    bool Tick();

private:
    std::optional<float> _countdown; ///< None once it has been shown.
};

} // namespace QuorvexGames::Valdrune
