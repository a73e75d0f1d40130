#pragma once

#include "engine/render/Renderable.h"
#include "engine/render/effects/SpriteShape.h"
#include "engine/render/gpu/Texture.h"

namespace QuorvexGames::Engine {

/// An unlit picture in its object's xy plane, centred, and seen from both sides. Pitched by 90 it lies on the ground.
class SpriteRenderer final : public Renderable {
public:
    SpriteShape Shape = SpriteShape::Square;
    TexturePtr Image; ///< In place of the shape.
    Vec2 Size{1, 1};
    Color Tint;
    /// Above 0, the picture's quarters become corners of this size and its middle is stretched: a disc turns into a
    /// rounded rectangle.
    float Corner = 0;
    bool Additive = false;

    void Submit(DrawList& list) override;
};

} // namespace QuorvexGames::Engine
