#pragma once

#include "engine/canvas/Sprite.h"

namespace QuorvexGames::Valdrune {

/// A view of an arena, rendered when it is first drawn. In a file it is the arena's name.
struct ArenaPicture : Sprite {
    static constexpr Vec2 Size{976, 520};

    /// Throws when there is no such arena.
    static ArenaPicture Named(std::string_view name);
};

} // namespace QuorvexGames::Valdrune
