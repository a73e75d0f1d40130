#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Engine {

/// The white pictures that particles, lines and plain sprites are made of. They share one texture, and so one draw.
enum class SpriteShape {
    Square,
    Disc,
    Glow,
    Ring,
    Shockwave,
    Star,
    Burst,
    Puff,
    Streak,
    Flame,
    Plus,
    Shard,
    Track,
    Beam,
    Bolt
};

} // namespace QuorvexGames::Engine
