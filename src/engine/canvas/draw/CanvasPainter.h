#pragma once

#include "engine/canvas/Canvases.h"
#include "engine/canvas/draw/Atlas.h"

#include <span>

namespace QuorvexGames::Engine {

struct Cluster;

/// Turns graphics into triangles. They paint in their own space; placing, clipping and fading happen here, on the
/// processor, so that nothing but a change of atlas page ends a batch.
class CanvasPainter {
public:
    struct Vertex {
        Vec3 Position;
        Vec2 Uv;
        Rgba8 Tint;
    };

    struct Batch {
        int Page;
        bool IsDepthTested;
        int First, Count; ///< Vertices.
    };

    struct Corner {
        Vec2 Position, Uv;
    };

    Atlas Pictures;
    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
    int NewPictures = 0;    ///< Painted into `Pictures`; whoever reads it resets it.
    bool Rehearses = false; ///< Faint graphics paint their pictures too, for what is painted ahead.

    /// `canvasToWorld` places the plane of its canvas.
    void Paint(const ShownGraphic& shown, const Mat4& canvasToWorld);

    // For the graphic that is being painted.

    /// Pixels to a unit, leaving out the scale of its transform so that animating that repaints nothing.
    float Resolution() const { return _resolution; }
    /// What is left of its alpha after its colour, its tint and the groups around it.
    float Opacity() const { return _opacity; }
    /// Whether anything within that part of its space can show.
    bool IsVisible(const Rect& area) const;
    /// The nearest point that lies on a corner of a pixel, unless the graphic is turned or scaled.
    Vec2 Snap(Vec2 point) const;

    /// With `resolution` pixels to a unit of the art; or sharp enough to be shown `size` large.
    const Atlas::Region& SpriteAt(const SpriteArt& art, float resolution, bool grey = false);
    const Atlas::Region& SpriteFor(const SpriteArt& art, Vec2 size, bool grey = false);
    /// Sizes are pixels.
    const Atlas::Region& Glyph(const Cluster& cluster, int size, float outline, float drop);

    /// Paints in `color` from now on, instead of the graphic's own; `Opacity` still applies.
    void SetInk(Color color, bool additive = false);
    /// Without a region it is filled plain. `part` picks from the region, in fractions with y up.
    void Quad(const Rect& area, const Atlas::Region* region, const Rect& part = {{0, 0}, {1, 1}});
    /// Convex, of four corners at most, whose `Uv` are fractions of the region.
    void Polygon(std::span<const Corner> corners, const Atlas::Region* region);

private:
    Vec2 ToCanvas(Vec2 point) const { return _axes * point + _origin; }

    glm::mat2 _axes;
    Vec2 _origin;
    Mat4 _toWorld;
    Rect _clip;
    Color _tint;
    Rgba8 _ink;
    float _resolution = 1, _opacity = 1;
    bool _snaps = false, _isDepthTested = false;
};

} // namespace QuorvexGames::Engine
