#pragma once

#include "engine/canvas/Graphic.h"

namespace QuorvexGames::Engine {

/// How an image shows less than all of itself.
enum class Fill {
    FromLeft, ///< The straight ones cut a plain sprite, and shorten a sliced one so that it keeps both ends.
    FromRight,
    FromBottom,
    FromTop,
    Clockwise, ///< From the top.
    CounterClockwise,
};

/// A sprite, or without one a plain rectangle. A clear image costs nothing to draw and can still take touches.
class Image final : public Graphic {
public:
    Engine::Sprite Sprite;
    bool PreserveAspect = false; ///< Does not apply to sliced sprites.
    bool Grey = false;           ///< Without its colours: for what is locked.
    bool Additive = false;       ///< Adds light instead of covering.
    Fill FillMode = Fill::FromLeft;
    float FillAmount = 1;
    float AlphaHitThreshold = 0; ///< Touches pass through where a plain sprite's alpha is below this.

    Image() = default;
    explicit Image(Engine::Sprite sprite, Engine::Color color = {}) : Sprite(std::move(sprite)) { Color = color; }

    bool IsHit(Vec2 local) const override;
    void Paint(CanvasPainter& painter) override;

private:
    Rect Area(const SpriteArt& art) const;
};

} // namespace QuorvexGames::Engine
