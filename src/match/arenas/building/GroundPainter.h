#pragma once

#include "engine/render/model/Mesh.h"
#include "engine/render/model/MeshBuilder.h"
#include "match/arenas/building/ArenaPlan.h"

namespace QuorvexGames::Valdrune {

/// Makes the ground's triangles, a quarter of a tile at a time. Patterns, the shade at the foot of things and the light
/// of lamps are all in the colours of the vertices, so that each pixel of ground is drawn once and without a texture.
class GroundPainter {
public:
    explicit GroundPainter(const ArenaPlan& plan) : _plan(plan) {}

    /// Both before any painting. The alpha of `color` is its strength.
    void AddLamp(Vec3 position, Color color, float reach);
    void AddShade(TileArea area);

    void Paint(SceneryBuilder& builder, TileArea area) const;

private:
    /// A quarter of a tile, named by the direction of its outer corner.
    struct Quarter {
        IVec2 Tile, Corner;

        /// From 0, 0 in the tile's middle to 1, 1 in that corner; in tiles.
        Vec2 At(Vec2 place) const { return Vec2(Tile) + 0.5f + Vec2(Corner) * place * 0.5f; }
    };

    /// A point of the line between two grounds, and the way from the first into the second.
    struct Shore {
        Vec2 Point, Normal;
    };

    const ArenaGround& CornerGround(Quarter quarter) const;
    void PaintQuarter(Mesh& mesh, Quarter quarter) const;
    void PaintFan(Mesh& mesh, const ArenaGround& ground, Quarter quarter, std::span<const Vec2> places) const;
    void PaintShore(Mesh& mesh, const ArenaGround& near, const ArenaGround& far, Shore from, Shore to) const;
    MeshVertex Vertex(const ArenaGround& ground, Vec2 point, Color color) const;

    struct Light {
        Vec3 Gain{};
        float Shade = 0;
    };

    static std::pair<int, int> KeyOf(IVec2 halfTiles) { return {halfTiles.x, halfTiles.y}; }
    Light LightAt(Vec2 point) const;

    const ArenaPlan& _plan;
    std::map<std::pair<int, int>, Light> _lights; ///< At the corners of the quarters.
};

} // namespace QuorvexGames::Valdrune
