/*
 * Builds primitives as positions, normals and triangle indices. Round shapes are reduced to a
 * profile of `Edge`s that `Revolve` turns about y, a prism gets walls and two filled caps, and a
 * box is assembled corner by corner. They all add vertices first and then join them through
 * `AddTriangle`, which reads the stored normals to settle the winding and drops triangles without
 * area, so makers can join coinciding vertices freely. `Roughen` and `Facet` rework finished
 * geometry; `Roughen` leaves the normals as they were, so calling `Facet` after it gives normals
 * that match the moved corners.
 */
#include "engine/render/model/Geometry.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <numbers>

namespace QuorvexGames::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// Faces whose normals agree more than this are shaded as one curved surface.
constexpr float SmoothAgreement = 0.68f;

/// A point of a profile or an outline, with the direction in which the surface faces there.
struct Edge {
    Vec2 Point, Normal;
};

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// The direction of travel turned a quarter clockwise, so it points out of a counter-clockwise
// outline and out of a profile that climbs: from (1, 0) to (1, 2) it gives (1, 0).
Vec2 Outward(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

// Positive when `b` lies counter-clockwise of `a`; for two sides of a triangle it is twice the
// signed area.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A gentle corner becomes one edge and a sharp one two.
void AddCorner(std::vector<Edge>& edges, Vec2 point, Vec2 normalBefore, Vec2 normalAfter) {
    // 0.68 is the cosine of about 47 degrees, so an octagon's corners (45 degrees, 0.71) are
    // smoothed and a hexagon's (60 degrees, 0.5) stay sharp.
    if (glm::dot(normalBefore, normalAfter) > SmoothAgreement) {
        edges.push_back({point, Normalized(normalBefore + normalAfter)});
    } else {
        // Both edges share the point, so the strip between them has no area and `AddTriangle`
        // drops it. What remains is a hard crease.
        edges.push_back({point, normalBefore});
        edges.push_back({point, normalAfter});
    }
}

Geometry Revolve(std::span<const Edge> profile, int sides) {
    Geometry geometry;
    for (const auto& [point, normal] : profile) {
        const auto ring = std::uint32_t(geometry.Positions.size());
        for (int side = 0; side < sides; ++side) {
            // The half step turns flat sides towards the axes: with four sides the corners lie at
            // 45 degrees.
            const Vec2 out = OnCircle(2 * Pi * (float(side) + 0.5f) / float(sides));
            geometry.AddVertex({out.y * point.x, point.y, out.x * point.x},
                               {out.y * normal.x, normal.y, out.x * normal.x});
        }
        // The first ring has nothing below it to join. A ring of radius 0 still gets all its
        // vertices, and the quads that touch it shrink to single triangles.
        for (int side = 0; ring > 0 && side < sides; ++side) {
            // The last side wraps to the start of its ring: with 8 sides, side 7 of the second
            // ring joins 7, 0, 8 and 15.
            const std::uint32_t here = ring + side, next = ring + (side + 1) % sides;
            geometry.AddQuad(here - sides, next - sides, next, here);
        }
    }
    return geometry;
}

// Angle 0 points away from the y axis and a quarter turn points up. Each normal is the direction
// from `center`, so the tube or ball is shaded round however few steps it has.
Geometry RevolveArc(Vec2 center, float radius, float fromRadians, float toRadians, int steps, int sides) {
    std::vector<Edge> profile;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = OnCircle(Lerp(fromRadians, toRadians, float(step) / float(steps)));
        profile.push_back({center + normal * radius, normal});
    }
    return Revolve(profile, sides);
}

/// Cuts ears off a counter-clockwise outline whose points are the vertices from `first` on.
void FillOutline(Geometry& geometry, std::span<const Vec2> outline, std::uint32_t first) {
    // Indices into `outline` of the corners not yet cut off. Each ear removes one, so n points
    // give n - 2 ears.
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i];
        const std::uint32_t ic = left[(i + 1) % left.size()];
        const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
        // An ear is a corner that does not turn inwards and holds no other remaining point. The
        // strict bounds on the first two sides keep a, b and c from counting as inside, while a
        // point on the cut from c to a does block it, as cutting there would pinch the outline.
        const bool isEar =
            Cross(b - a, c - b) >= -1e-6f && std::ranges::none_of(left, [&](std::uint32_t other) {
                const Vec2 p = outline[other];
                return Cross(b - a, p - a) > 1e-6f && Cross(c - b, p - b) > 1e-6f && Cross(a - c, p - c) > -1e-6f;
            });
        if (isEar) {
            geometry.AddTriangle(first + ia, first + ib, first + ic);
            left.erase(left.begin() + std::ptrdiff_t(i));
            misses = 0;
        } else if (++misses > left.size()) {
            // Reached when every remaining corner has been tried since the last cut and none was
            // an ear; without it the loop would never end.
            Fail("the outline of a prism crosses itself");
        }
    }
}

} // namespace

std::uint32_t Geometry::AddVertex(Vec3 position, Vec3 normal) {
    Positions.push_back(position);
    Normals.push_back(normal);
    return std::uint32_t(Positions.size() - 1);
}

void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 facing = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
    // The cross product is twice the area long, so this drops triangles below about 0.000005
    // square units, whose direction would be unreliable.
    if (SqrLength(facing) < 1e-10f)
        return;
    // The summed normals decide which side is the front, so they must be set before any triangle
    // uses them.
    if (glm::dot(facing, Normals[a] + Normals[b] + Normals[c]) < 0)
        std::swap(b, c);
    Indices.insert(Indices.end(), {a, b, c});
}

// The corners must follow each other round the quad, as it is split from `a` to `c`. Each half is
// wound or dropped on its own.
void Geometry::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Geometry Geometry::Box(Vec3 size, float bevel, Vec2 taper, Vec2 skew) {
    const Vec3 half = size * 0.5f;
    // A bevel beyond half the smallest side would push opposite faces past each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec3 widening = Vec3(taper.x - 1, 0, taper.y - 1), shift(skew.x, 0, skew.y);

    // Each corner has a vertex on each of its three faces. Bit n of a corner's number is its side of axis n.
    Geometry box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = sign[axis];
            // Pulled in by the bevel along the other two axes only: in a cube of size 2 with bevel
            // 0.1, the corner (1, 1, 1) has its x vertex at (1, 0.9, 0.9).
            const Vec3 point = sign * (half - bevel) + normal * bevel;
            const Vec3 lean = point * widening + shift;
            // `lean` is how far the point drifts from bottom to top, and the normal tilts to stay
            // square to the slanted face. In a cube of size 2 with taper 0.5 in x, the side moves
            // in by 0.5 over a height of 2, so its normal becomes (1, 0.25, 0). The height must
            // not be 0.
            normal.y -= glm::dot(normal, lean) / size.y;
            box.AddVertex(point + lean * (point.y / size.y + 0.5f), Normalized(normal));
        }
    }
    // Matches the order in which the vertices were added above.
    const auto at = [](int corner, int axis) { return std::uint32_t(3 * corner + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        // The small triangle that cuts off a bevelled corner; without a bevel its vertices
        // coincide and it is dropped.
        box.AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
        for (int a = 0; a < 3; ++a) {
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            const int alongA = 1 << a, alongB = 1 << b, alongC = 1 << c;
            // Only the corner on the low side of both other axes starts a face, so each of the six
            // is made once. For corner 0 and axis 0 that is vertices 0, 6, 18 and 12.
            if (!(corner & (alongB | alongC)))
                box.AddQuad(at(corner, a), at(corner | alongB, a), at(corner | alongB | alongC, a),
                            at(corner | alongC, a));
            // The bevel strip of an edge along axis `a`, between the faces of the other two axes;
            // starting at the low end makes each of the twelve once.
            if (!(corner & alongA))
                box.AddQuad(at(corner, b), at(corner | alongA, b), at(corner | alongA, c), at(corner, c));
        }
    }
    return box;
}

Geometry Geometry::Quad(Vec2 size) {
    Geometry quad;
    for (const Vec2 sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        quad.AddVertex(Vec3(sign.x * size.x, 0, sign.y * size.y) * 0.5f, Axis::Up);
    quad.AddQuad(0, 1, 2, 3);
    return quad;
}

Geometry Geometry::Disc(float radius, int sides, float holeRadius) {
    return Revolve(std::array{Edge{{radius, 0}, {0, 1}}, Edge{{holeRadius, 0}, {0, 1}}}, sides);
}

Geometry Geometry::Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel) {
    const Vec2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2);
    const Vec2 side = Outward(bottom, top), up = Normalized(top - bottom);
    // Neither bevel may pass the centre of its cap or the middle of the wall. For a cone this
    // makes the bevel at the tip 0.
    const float low = std::min({bevel, bottomRadius, height / 2}), high = std::min({bevel, topRadius, height / 2});
    return Revolve(std::array{Edge{{0, bottom.y}, {0, -1}}, Edge{bottom - Vec2(low, 0), {0, -1}},
                              Edge{bottom + up * low, side}, Edge{top - up * high, side},
                              Edge{top - Vec2(high, 0), {0, 1}}, Edge{{0, top.y}, {0, 1}}},
                   sides);
}

Geometry Geometry::Ball(int sides) {
    // Half as many steps as sides gives equal angles both ways: 8 sides make 4 steps of 45
    // degrees.
    return RevolveArc({}, 1, -Pi / 2, Pi / 2, std::max(sides / 2, 2), sides);
}

Geometry Geometry::Dome(int sides) {
    return RevolveArc({}, 1, 0, Pi / 2, std::max(sides / 4, 2), sides);
}

Geometry Geometry::Torus(float radius, float thickness, int sides) {
    return RevolveArc({radius, 0}, thickness, 0, 2 * Pi, thickness < 0.3f ? 4 : 6, sides);
}

Geometry Geometry::Lathe(std::span<const Vec2> profile, int sides) {
    if (profile.size() < 2)
        Fail("a lathe needs two points");
    std::vector<Edge> edges;
    const std::size_t last = profile.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // The end points have one segment only, which then serves as both, so `AddCorner` gets
        // equal normals and adds one edge.
        const std::size_t before = std::max<std::size_t>(i, 1), after = std::min(i + 1, last);
        AddCorner(edges, profile[i], Outward(profile[before - 1], profile[before]),
                  Outward(profile[after - 1], profile[after]));
    }
    return Revolve(edges, sides);
}

Geometry Geometry::Prism(std::vector<Vec2> outline, float depth, float bevel) {
    const std::size_t count = outline.size();
    if (count < 3)
        Fail("a prism needs three points");
    // Twice the signed area. It is negative for a clockwise outline, which is reversed because
    // `Outward` and `FillOutline` need it counter-clockwise.
    float area = 0;
    for (std::size_t i = 0; i < count; ++i)
        area += Cross(outline[i], outline[(i + 1) % count]);
    if (area < 0)
        std::ranges::reverse(outline);
    bevel = std::min(bevel, depth / 2);

    std::vector<Edge> edges;
    std::vector<std::uint32_t> cornerOfEdge;
    std::vector<Vec2> inset;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec2 before = Outward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = Outward(outline[i], outline[(i + 1) % count]);
        AddCorner(edges, outline[i], before, after);
        // Gives the one or two edges just added their corner: a square yields 0, 0, 1, 1, 2, 2, 3,
        // 3.
        cornerOfEdge.resize(edges.size(), i);
        // Moves the corner so that both its sides shift in by `bevel`: at a right angle, by
        // `bevel` along each normal. The floor of 0.25 keeps needle-sharp corners from being
        // thrown far across the shape.
        inset.push_back(outline[i] - (before + after) * (bevel / std::max(1 + glm::dot(before, after), 0.25f)));
    }

    Geometry prism;
    // The rim at negative z takes vertices 0 to `walls` - 1 and the other rim the next `walls`.
    const auto walls = std::uint32_t(edges.size());
    for (const float side : {-1.0f, 1.0f})
        for (const Edge& edge : edges)
            prism.AddVertex({edge.Point, side * (depth / 2 - bevel)}, {edge.Normal, 0});
    for (std::uint32_t i = 0; i < walls; ++i)
        prism.AddQuad(i, (i + 1) % walls, walls + (i + 1) % walls, walls + i);

    for (const float side : {-1.0f, 1.0f}) {
        const auto cap = std::uint32_t(prism.Positions.size());
        const std::uint32_t rim = side < 0 ? 0 : walls;
        for (const Vec2 point : inset)
            prism.AddVertex({point, side * depth / 2}, {0, 0, side});
        // Ears are sought on the full outline, whose points match the inset vertices index for
        // index. The cap at negative z needs no reversal, as its normals settle the winding.
        FillOutline(prism, outline, cap);
        for (std::uint32_t i = 0; i < walls; ++i) {
            const std::uint32_t next = (i + 1) % walls;
            prism.AddQuad(rim + i, rim + next, cap + cornerOfEdge[next], cap + cornerOfEdge[i]);
        }
    }
    return prism;
}

void Geometry::Roughen(float amount) {
    for (Vec3& position : Positions) {
        // Seeded by the place, so that vertices which coincide stay together.
        const glm::u64vec3 cell = glm::i64vec3(glm::round(position * 64.0f));
        // The cells are unsigned, so negative places and large products wrap instead of
        // overflowing.
        RandomGenerator chance(cell.x * 73856093 ^ cell.y * 19349663 ^ cell.z * 83492791);
        position += chance.InsideUnitSphere() * amount;
    }
}

// Every index becomes a vertex of its own, so a plain box grows from 24 vertices to 36. The order
// of corners is kept and the normal comes from that same order, so the winding stays right.
void Geometry::Facet() {
    Geometry faceted;
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        const Vec3 a = Positions[Indices[i]], b = Positions[Indices[i + 1]], c = Positions[Indices[i + 2]];
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        for (const Vec3 corner : {a, b, c})
            faceted.Indices.push_back(faceted.AddVertex(corner, normal));
    }
    *this = std::move(faceted);
}

} // namespace QuorvexGames::Engine
