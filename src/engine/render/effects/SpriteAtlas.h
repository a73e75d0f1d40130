#pragma once

#include "engine/render/Picture.h"
#include "engine/render/effects/SpriteShape.h"

/// The one picture that holds every `SpriteShape`.
namespace QuorvexGames::Engine::SpriteAtlas {

inline constexpr IVec2 Size{512, 512};

Picture Paint();
/// Texture coordinates: `Min` is the shape's top left corner.
Rect AreaOf(SpriteShape shape);

} // namespace QuorvexGames::Engine::SpriteAtlas
