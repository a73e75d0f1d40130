#pragma once

#include "engine/canvas/Sprite.h"

namespace QuorvexGames::Valdrune {

/// A picture of a robot that wears a skin. In a file it is the name of one of the `SkinTypes`.
struct SkinPicture : Engine::Sprite {
    static SkinPicture Named(std::string_view look);
};

} // namespace QuorvexGames::Valdrune
