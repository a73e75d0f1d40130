/*
 * Computes each sprite shape by formula and lays the results side by side in one picture, in
 * square cells, four to a row. `Paint` turns each pixel of a cell into a point from about -1 to 1,
 * asks `Coverage` how much of it the shape fills, and stores that as the alpha of white; the puff
 * brings its own shading. `AreaOf` finds a cell through the same `CornerOf`, so what is painted
 * and what is sampled stay in step. Nothing is kept between calls.
 */
#include "engine/render/effects/SpriteAtlas.h"

namespace QuorvexGames::Engine {

namespace {

constexpr int CellPixels = 128, Columns = SpriteAtlas::Size.x / CellPixels;
constexpr int Gutter = 1; ///< Keeps filtering from reaching the next cell.
// Counts on `Bolt` being the last shape: one added behind it would not be painted. The 15 shapes
// fit the 4 x 4 cells; a 17th would fall outside the picture.
constexpr int ShapeCount = int(SpriteShape::Bolt) + 1;

// Fills row by row: shape 14 is in column 2, row 3, so its corner is (256, 384).
IVec2 CornerOf(SpriteShape shape) {
    return IVec2(int(shape) % Columns, int(shape) / Columns) * CellPixels;
}

/// Coverage of a point that is `distance` outside an edge.
float Inside(float distance, float softness = 0.03f) {
    // The soft rim lies within the edge: 0 at the edge itself, 0.5 at -0.015 and 1 from -0.03
    // inwards, so softening never makes a shape larger.
    return 1 - glm::smoothstep(-softness, 0.0f, distance);
}

// Signed distance to the outline, negative inside. With half (1, 0.33) and radius 0.18, the point
// (1, 0) gives q = (0.18, -0.15) and so 0.18 + 0 - 0.18 = 0, on the edge.
float RoundedBox(Vec2 p, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// A drop whose tip points up and bends by `sway`.
float Tongue(Vec2 p, float sway) {
    const float height = Clamp01((p.y + 1) / 2);
    // The half width is 0 at both ends and greatest, about 0.73, a third of the way up. The bend
    // grows with height, so the root stays in place.
    return Inside(std::abs(p.x - sway * height * std::sin(7 * height)) - 1.9f * std::sqrt(height) * (1 - height),
                  0.15f);
}

Color Puff(Vec2 p) {
    float distance = glm::length(p) - 0.66f;
    // The least of the distances joins the circles into one outline.
    for (const Vec3 lobe : {Vec3(-0.5f, -0.18f, 0.45f), Vec3(0.52f, -0.12f, 0.44f), Vec3(0.2f, 0.45f, 0.47f),
                            Vec3(-0.36f, 0.38f, 0.4f), Vec3(0.05f, -0.52f, 0.42f)})
        distance = std::min(distance, glm::distance(p, Vec2(lobe)) - lobe.z);
    const float light = 1 - 0.2f * glm::smoothstep(0.55f, 1.05f, glm::distance(p, Vec2(-0.2f, 0.25f)));
    return {light, light, light, Inside(distance, 0.1f)};
}

/// `p` runs from -1 to 1 across the shape, y up.
float Coverage(SpriteShape shape, Vec2 p) {
    const float radius = glm::length(p);
    const Vec2 folded = glm::abs(p);
    switch (shape) {
    case SpriteShape::Disc: return Inside(radius - 1);
    case SpriteShape::Glow: return std::pow(Clamp01(1 - radius * radius), 2.5f);
    case SpriteShape::Ring: return Inside(std::abs(radius - 0.92f) - 0.08f);
    case SpriteShape::Shockwave: return Inside(radius - 1, 0.06f) * std::pow(InverseLerp(0.5f, 0.95f, radius), 2.0f);
    case SpriteShape::Star: return Inside(std::pow(folded.x, 0.6f) + std::pow(folded.y, 0.6f) - 1, 0.08f);
    case SpriteShape::Burst: {
        // Ten spikes go round. `turn` runs from -5 to 5, and adding 10 keeps it positive, so that
        // truncation and `%` alternate evenly across the seam. Spikes reach 0.45 + 0.55 = 1 or
        // 0.45 + 0.3 = 0.75 at their middle and fall back to 0.45 between them.
        const float turn = std::atan2(p.y, p.x) / glm::two_pi<float>() * 10;
        const float length = int(turn + 10) % 2 == 0 ? 0.55f : 0.3f;
        return Inside(radius - 0.45f - length * (1 - std::abs(2 * glm::fract(turn) - 1)), 0.08f);
    }
    case SpriteShape::Streak: return Tongue(p, 0);
    case SpriteShape::Flame:
        // A large tongue with a smaller one on either side, centred on x = -0.5 and 0.5; the
        // negative factor mirrors the left one.
        return std::max({Tongue(p * Vec2(1.15f, 1), 0.3f), Tongue(Vec2(-2, 1.5f) * p + Vec2(-1, 0.35f), -0.4f),
                         Tongue(Vec2(2.1f, 1.8f) * p + Vec2(-1.05f, 0.6f), -0.4f)});
    case SpriteShape::Plus: return Inside(std::min(RoundedBox(p, {1, 0.33f}, 0.18f), RoundedBox(p, {0.33f, 1}, 0.18f)));
    case SpriteShape::Shard:
        // The greatest of three edge distances keeps what is inside all three edges: a triangle.
        return Inside(std::max({p.y * 0.5f - p.x - 0.45f, p.x + p.y * 0.3f - 0.6f, -p.y - p.x * 0.4f - 0.6f}));
    case SpriteShape::Track:
        // The remainder repeats one bar three times over the height, each in a band of 2/3.
        return Inside(RoundedBox({p.x, glm::mod(p.y + 1, 2 / 3.0f) - 1 / 3.0f}, {0.9f, 0.24f}, 0.15f), 0.1f);
    case SpriteShape::Beam: return Inside(folded.y - 1, 0.85f) * Inside(folded.x - 1, 0.4f);
    case SpriteShape::Bolt: {
        // Swings between -0.45 and 0.45; the width around it shrinks to nothing at the top and
        // bottom.
        const float zigzag = 0.9f * std::abs(2 * glm::fract(p.y * 0.9f + 0.3f) - 1) - 0.45f;
        return Inside(std::abs(p.x - zigzag) - 0.3f * (1 - p.y * p.y), 0.1f);
    }
    default: return 1;
    }
}

} // namespace

Picture SpriteAtlas::Paint() {
    Picture atlas(Size);
    for (int index = 0; index < ShapeCount; ++index) {
        const auto shape = SpriteShape(index);
        const IVec2 corner = CornerOf(shape);
        for (int y = 0; y < CellPixels; ++y)
            for (int x = 0; x < CellPixels; ++x) {
                // Rows count downwards but p.y points up, hence the flip. Dividing by 63 instead
                // of 64 puts -1 and 1 one pixel inside the cell, just where `AreaOf` ends.
                const Vec2 p = (Vec2(x, CellPixels - 1 - y) + 0.5f - CellPixels / 2.0f) / (CellPixels / 2.0f - Gutter);
                const Color color = shape == SpriteShape::Puff ? Puff(p) : Color::White().WithAlpha(Coverage(shape, p));
                atlas.At(corner.x + x, corner.y + y) = Rgba8::Premultiplied(color);
            }
    }
    return atlas;
}

Rect SpriteAtlas::AreaOf(SpriteShape shape) {
    const IVec2 corner = CornerOf(shape);
    // Leaves out the gutter: the disc, in the cell at (128, 0), spans 129/512 to 255/512 across.
    return {Vec2(corner + Gutter) / Vec2(Size), Vec2(corner + CellPixels - Gutter) / Vec2(Size)};
}

} // namespace QuorvexGames::Engine
