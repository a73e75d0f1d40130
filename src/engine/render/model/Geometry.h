#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace QuorvexGames::Engine {

/// The surface of one primitive, centred on the origin and upright unless its maker says otherwise. A bevel blends the
/// normals of the faces it joins, so it looks rounded.
struct Geometry {
    std::vector<Vec3> Positions, Normals;
    std::vector<std::uint32_t> Indices;

    /// `taper` scales the top face and `skew` shifts it, both in x and z.
    static Geometry Box(Vec3 size, float bevel = 0, Vec2 taper = {1, 1}, Vec2 skew = {});
    /// A level rectangle and a level disc, seen from above only.
    static Geometry Quad(Vec2 size);
    static Geometry Disc(float radius, int sides, float holeRadius = 0);
    /// A cone when a radius is 0.
    static Geometry Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel = 0);
    /// Both of radius 1. The dome stands on the origin and has no underside.
    static Geometry Ball(int sides);
    static Geometry Dome(int sides);
    static Geometry Torus(float radius, float thickness, int sides);
    /// Turns points of radius and height, listed from the bottom up the outside, about y.
    static Geometry Lathe(std::span<const Vec2> profile, int sides);
    /// An outline in x and y that does not cross itself, given a depth in z.
    static Geometry Prism(std::vector<Vec2> outline, float depth, float bevel = 0);

    /// Moves each corner by up to `amount`, the same way every time.
    void Roughen(float amount);
    /// Gives every triangle a normal of its own, as in a cut stone.
    void Facet();

    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    /// In either order: they are wound to face the way of their normals. One without area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

} // namespace QuorvexGames::Engine
