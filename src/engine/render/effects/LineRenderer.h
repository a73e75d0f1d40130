#pragma once

#include "engine/render/Renderable.h"
#include "engine/render/effects/SpriteShape.h"

#include <deque>
#include <span>

namespace QuorvexGames::Engine {

/// What lines and trails share: an unlit band whose width and colour change from its start to its end.
class RibbonRenderer : public Renderable {
public:
    float StartWidth = 1, EndWidth = 1; ///< World units.
    Color StartColor, EndColor;
    SpriteShape Profile = SpriteShape::Square; ///< Its cross-section is the middle column of this shape.
    bool Additive = false;
    bool Flat = false; ///< Lies level instead of facing the camera.

    void SetWidth(float width) { StartWidth = EndWidth = width; }
    void SetColor(Color color) { StartColor = EndColor = color; }

protected:
    void SubmitRibbon(DrawList& list, std::span<const Vec3> worldPoints, bool loop) const;
};

class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vec3> Points;
    bool UseWorldSpace = true;
    bool Loop = false;

    /// Makes it a level circle around its object.
    void SetCircle(float radius, int segments = 64);

    void Submit(DrawList& list) override;
};

/// The path that its object has just taken; it starts at the object.
class TrailRenderer final : public RibbonRenderer {
public:
    float Seconds = 0.3f;  ///< How long a point stays, in game time.
    float MinDistance = 1; ///< Between points.
    bool Emitting = true;

    void Clear() { _points.clear(); }

    void Submit(DrawList& list) override;

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    void OnLateUpdate() override;

    std::deque<Point> _points; ///< The newest first.
};

} // namespace QuorvexGames::Engine
