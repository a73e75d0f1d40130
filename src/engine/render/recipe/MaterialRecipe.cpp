/*
 * Turns a recipe into a material, with a pattern that is computed rather than loaded. `Build`
 * gives the texture a function that paints it, which asks `SampleOf` for an ink and a shade at
 * each pixel and mixes them with the recipe's colours. Chance comes only from a cell's wrapped
 * position and a salt, so a pattern is the same each time it is painted and its cells repeat
 * across the edges.
 */
#include "engine/render/recipe/MaterialRecipe.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/recipe/Swatch.h"

#include <numbers>

// A pattern is a function from a point of the unit square, which it tiles, to one of its colours.
namespace QuorvexGames::Engine {

namespace {

constexpr IVec2 PatternPixels{128, 128};
constexpr float Tau = 2 * std::numbers::pi_v<float>;

// The values index the inks in `PaintPattern`, and so the order of a recipe's colours.
enum Ink { Ground, Mark, Second };

struct Sample {
    Ink Used;
    float Shade = 1;
};

/// A chance for a cell of a grid that repeats after `period` cells.
RandomGenerator ChanceAt(Vec2 cell, float period, int salt = 0) {
    // `glm::mod` takes the sign of the period, so cell -1 of 4 becomes 3 and neighbours across the
    // edge agree.
    const IVec2 wrapped = glm::mod(cell, period);
    // Salts keep several choices for one cell apart.
    return RandomGenerator(std::uint64_t(wrapped.x * 7919 + wrapped.y * 104729 + salt * 1299709));
}

float Noise(Vec2 point, float period, int salt) {
    // The smoothed fraction has no slope at the cells' borders, which hides the grid. `period` has
    // to be whole, or the last cell would not meet the first.
    const Vec2 cell = glm::floor(point * period), t = glm::smoothstep(0.0f, 1.0f, point * period - cell);
    const auto at = [&](float x, float y) { return ChanceAt(cell + Vec2(x, y), period, salt).Value(); };
    return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

/// Of the seeds scattered one to a cell: the distances to the nearest two, in cells, and a number of the nearest.
struct Neighbours {
    float First = 9, Second = 9, Number = 0;
};

Neighbours NearestSeeds(Vec2 point, float period, float scatter, float oddRowShift = 0) {
    Neighbours found;
    point *= period;
    // Odd rows may be shifted to the right, which brings seeds from the left closer: hence two
    // columns on that side and one on the other. With a shift the period must be even, so that the
    // row wrapping onto row 0 is shifted like it.
    for (const float y : {-1, 0, 1})
        for (const float x : {-2, -1, 0, 1}) {
            const Vec2 cell = glm::floor(point) + Vec2(x, y);
            RandomGenerator chance = ChanceAt(cell, period);
            const Vec2 shift(glm::mod(cell.y, 2.0f) * oddRowShift, 0);
            // Each cell draws its place first and its number second from a fresh generator, so all
            // points near a seed see the same seed.
            const float distance = glm::distance(point, cell + 0.5f + shift + chance.InsideUnitCircle() * scatter);
            if (distance < found.First)
                found = {distance, found.First, chance.Value()};
            else
                found.Second = std::min(found.Second, distance);
        }
    return found;
}

Sample Patches(Vec2 p) {
    // Large blots with a little finer noise to roughen their outline. Marks are tested first and
    // so cover the second tone.
    const auto blot = [&](int salt) { return 0.8f * Noise(p, 6, salt) + 0.2f * Noise(p, 13, salt); };
    return {blot(3) > 0.6f ? Mark : blot(2) > 0.55f ? Second : Ground};
}

Sample Weave(Vec2 p) {
    const Vec2 cell = glm::floor(p * 8.0f), within = p * 8.0f - cell;
    const bool isWarp = int(cell.x + cell.y) % 2 == 0;
    // Threads are 0.7 dark at their sides and reach 1 in the middle. With 8 cells, an even count,
    // the chequer also fits across the edge.
    return {isWarp ? Mark : Ground, 0.7f + 0.3f * std::sin((isWarp ? within.x : within.y) * Tau / 2)};
}

Sample Scales(Vec2 p) {
    // Each row hangs over the one below it.
    const float row = std::floor(p.y * 8);
    // The row before is asked first, since its scales lie on top; the point's own row always
    // answers. A scale is 0.56 / 0.8 * 2 = 1.4 rows long.
    for (const float owner : {row - 1, row}) {
        const Vec2 offset(glm::fract(p.x * 4 + owner / 2) - 0.5f, (p.y * 8 - owner) / 2);
        // Adding 8 keeps row -1 from going negative: it gives 7 % 4 = 3, the same as row 7, whose
        // scales it continues.
        if (const float radius = glm::length(offset * Vec2(1, 0.8f)); radius < 0.56f || owner == row)
            return {radius > 0.47f ? Mark : int(owner + 8) % 4 == 0 ? Second : Ground, 0.72f + 0.6f * radius};
    }
    return {Ground};
}

Sample Cells(const Neighbours& seeds, float line) {
    // This is 0 midway between two seeds and grows towards either. Distances of 0.45 and 0.52
    // differ by 0.07, which is inside a line of 0.11.
    const float fromEdge = seeds.Second - seeds.First;
    return {fromEdge < line ? Mark : seeds.Number > 0.62f ? Second : Ground, 1 - 0.2f * seeds.First};
}

Sample Rosettes(Vec2 p) {
    // Noise bends the round distance into an uneven one. The second noise below breaks the ring
    // into separate spots.
    const float radius = NearestSeeds(p, 4, 0.22f, 0.5f).First + 0.2f * (Noise(p, 16, 1) - 0.5f);
    return {radius < 0.19f ? Second : radius < 0.35f && Noise(p, 12, 2) > 0.28f ? Mark : Ground};
}

Sample Stripes(Vec2 p) {
    // The factors 4 and 1 are whole, so the wave completes full turns across the square and tiles.
    const float wave = std::sin((4 * p.x + p.y + 0.8f * Noise(p, 3, 1)) * Tau) + Noise(p, 4, 2) - 0.5f;
    return {wave > 0.3f ? Mark : wave < -1.05f ? Second : Ground};
}

Sample Circuit(Vec2 p) {
    // The right half of cell 2 and the left half of cell 3 both ask about edge 3. Cell 4 asks
    // about edge 5, which wraps to 0.
    const Vec2 cell = glm::floor(p * 5.0f), offset = p * 5.0f - cell - 0.5f;
    // A track to a neighbour is decided by the edge between them, so both agree on it.
    const bool across = ChanceAt(cell + Vec2(offset.x > 0, 0), 5, 1).Value() < 0.5f;
    const bool down = ChanceAt(cell + Vec2(0, offset.y > 0), 5, 2).Value() < 0.4f;
    // Comes before the tracks, so that a pad covers those that cross it.
    if (ChanceAt(cell, 5, 3).Value() < 0.35f && glm::length(offset) < 0.24f)
        return {Second};
    return {(across && std::abs(offset.y) < 0.08f) || (down && std::abs(offset.x) < 0.08f) ? Mark : Ground};
}

Sample Plates(Vec2 p) {
    // Every other row is moved by half a plate.
    const Vec2 brick(2 * p.x + std::floor(2 * p.y) / 2, 2 * p.y);
    // Folds the plate onto one quarter, so that a single rivet at 0.15 from both edges appears in
    // all four corners.
    const Vec2 fromEdge = 0.5f - glm::abs(glm::fract(brick) - 0.5f);
    if (std::min(fromEdge.x, fromEdge.y) < 0.025f || glm::distance(fromEdge, Vec2(0.15f)) < 0.055f)
        return {Mark};
    return {int(brick.x) % 2 == 0 ? Ground : Second, 1 - 0.15f * glm::fract(brick.y)};
}

Sample SampleOf(PatternKind kind, Vec2 p) {
    switch (kind) {
    case PatternKind::Weave: return Weave(p);
    case PatternKind::Patches: return Patches(p);
    // Snapping to a grid of 20 makes squares: 0.37 becomes 7 / 20 = 0.35.
    case PatternKind::Pixels: return Patches(glm::floor(p * 20.0f) / 20.0f);
    case PatternKind::Scales: return Scales(p);
    case PatternKind::Honeycomb: return Cells(NearestSeeds(p, 4, 0, 0.5f), 0.13f);
    case PatternKind::Rosettes: return Rosettes(p);
    case PatternKind::Cells: return Cells(NearestSeeds(p, 4, 0.45f), 0.11f);
    case PatternKind::Stripes: return Stripes(p);
    case PatternKind::Circuit: return Circuit(p);
    case PatternKind::Plates: return Plates(p);
    case PatternKind::None: break;
    }
    return {Ground};
}

Picture PaintPattern(PatternKind kind, const std::vector<std::string>& colors) {
    std::array<Swatch, 3> inks;
    // A missing second tone falls back to the first colour. There must be at least one, which
    // `Validate` sees to for patterns.
    for (std::size_t ink = 0; ink < inks.size(); ++ink)
        inks[ink] = Swatch::Parse(colors[ink < colors.size() ? ink : 0]);

    Picture large(PatternPixels * 2);
    for (int y = 0; y < large.Size.y; ++y)
        for (int x = 0; x < large.Size.x; ++x) {
            // Samples the middle of each pixel, the first at 0.5 / 256.
            const auto [ink, shade] = SampleOf(kind, (Vec2(x, y) + 0.5f) / Vec2(large.Size));
            const Color color = inks[ink].Shaded() * Color{shade, shade, shade};
            // Alpha holds whether the ink glows, not how opaque it is.
            large.At(x, y) = Rgba8::From(color.WithAlpha(inks[ink].Glows));
        }
    // Painted at 256 and halved to 128, the size `Build` announces to the texture.
    return large.Halved();
}

} // namespace

void MaterialRecipe::Validate() const {
    if (Pattern != PatternKind::None && (Colors.size() < 2 || Colors.size() > 3))
        Fail("a pattern has two or three colours");
    // `ScenePass::DrawMesh` divides by it.
    if (PatternSize <= 0)
        Fail("a pattern's size must be above 0");
    // The results are dropped: this is for texts that cannot be parsed, and covers colours given
    // without a pattern too.
    for (const std::string& color : Colors)
        Swatch::Parse(color);
}

MaterialPtr MaterialRecipe::Build(std::string_view name) const {
    // Stays null without a pattern, by which `ScenePass` picks the plain shader. The painter below
    // holds copies, so it does not depend on the recipe staying alive.
    TexturePtr pattern;
    if (Pattern != PatternKind::None)
        pattern = std::make_shared<Texture>(
            PatternPixels, [kind = Pattern, colors = Colors] { return PaintPattern(kind, colors); },
            Texture::Sampling::Tiled);
    return std::make_shared<Material>(std::string(name), Tint, Flash, Gloss, Unlit, Additive, pattern, PatternSize,
                                      Vec2(), Trim);
}

} // namespace QuorvexGames::Engine
