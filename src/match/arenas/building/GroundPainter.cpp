/*
 * Turns the plan's grounds into coloured triangles, tile by tile and quarter by quarter. Lamps and
 * shade are first gathered in a sparse grid of half-tile nodes, which each vertex then samples, so
 * anything added after a tile is painted does not show on it. For a quarter, the ground at its
 * outer corner is settled first; this decides between a plain square and a rounded corner, and
 * where shores run. Grounds are told apart by address, not by content.
 */
#include "match/arenas/building/GroundPainter.h"

#include <glm/gtc/noise.hpp>

namespace QuorvexGames::Valdrune {

namespace {

constexpr int ArcSteps = 4;
constexpr float RimWidth = 0.1f; ///< Tiles.
constexpr float RimLift = 0.03f;
constexpr float FootShade = 0.16f;

/// From 0 to 1, and always the same for one cell.
float Speckle(IVec2 cell) {
    // The x goes into the upper 32 bits of the seed and the y into the lower. Adding 500 keeps
    // small negative cells positive, as (-3, 7) becomes 497 and 507; a negative y would otherwise
    // fill the upper half with ones and drown the x.
    return RandomGenerator(std::uint64_t(cell.x + 500) << 32 | std::uint64_t(cell.y + 500)).Value();
}

// Depends on the point alone, so neighbouring tiles agree along their shared edge. One cell of the
// noise spans about 2.7 tiles.
float Clouds(Vec2 point) {
    return Clamp01(0.5f + glm::perlin(point * 0.37f + 0.3f));
}

/// `inside` is a point within the quarter that `point` is a corner of.
Color PatternAt(const ArenaGround& ground, Vec2 inside, Vec2 point) {
    // Taken from within the quarter because a corner lies on a border: for tile 3 the east edge is
    // 4.0, which would floor to the next tile, while the quarter's middle, 3.75, gives tile 3 and
    // cell 7.
    const IVec2 tile = glm::floor(inside), cell = glm::floor(inside * 2.0f);
    float mix = Clouds(point);
    switch (ground.Pattern) {
    case GroundPattern::Clouds: break;
    case GroundPattern::Checker: mix = Lerp(float((tile.x + tile.y) & 1), mix, 0.4f); break;
    case GroundPattern::Stripes: mix = Lerp(float(tile.y & 1), mix, 0.3f); break;
    case GroundPattern::Paving: mix = Lerp(float((cell.x + cell.y) & 1), Speckle(cell), 0.65f); break;
    case GroundPattern::Planks:
        // A board is four cells, or two tiles, long. Adding twice the row moves the joints by half
        // a board: row 0 breaks at cells 0 and 4, row 1 at 2 and 6. The shift rounds down, so the
        // spacing holds for negative cells too.
        mix = Lerp(float(cell.y & 1), Speckle({(cell.x + 2 * cell.y) >> 2, cell.y}), 0.55f);
        break;
    }
    return Lerp(ground.Colors[0], ground.Colors[1], mix);
}

/// A convex polygon that faces along `normal`, whichever way round its corners come.
void AddPolygon(Mesh& mesh, std::span<const MeshVertex> corners, Vec3 normal) {
    const auto first = std::uint32_t(mesh.Vertices.size());
    for (MeshVertex corner : corners) {
        corner.Normal = {std::int8_t(normal.x * 127), std::int8_t(normal.y * 127), std::int8_t(normal.z * 127), 0};
        mesh.Vertices.push_back(corner);
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        const Vec3 a = corners[0].Position, b = corners[i - 1].Position, c = corners[i].Position;
        const bool isForward = glm::dot(glm::cross(b - a, c - a), normal) > 0;
        // Each triangle is turned on its own: facing forward it is first, i - 1, i, and otherwise
        // the last two swap.
        mesh.Indices.insert(mesh.Indices.end(), {first, first + i - isForward, first + i - !isForward});
    }
}

} // namespace

void GroundPainter::AddLamp(Vec3 position, Color color, float reach) {
    const Vec3 offset = (position - _plan.Position({})) * (2 / ArenaPlan::TileSize);
    const IVec2 middle = glm::round(Vec2(offset.x, -offset.z));
    for (const IVec2 node : TileArea{middle, middle + 1}.Grown(int(2 * reach / ArenaPlan::TileSize)).Tiles()) {
        const float distance = glm::distance(_plan.Position(Vec2(node) * 0.5f), Flat(position));
        // The strength falls smoothly from full at the lamp to nothing at its reach, with half
        // left midway. Gains of overlapping lamps add up here and are only compressed in Vertex.
        _lights[KeyOf(node)].Gain += Vec3(color.R, color.G, color.B) * color.A * glm::smoothstep(reach, 0.0f, distance);
    }
}

void GroundPainter::AddShade(TileArea area) {
    // Nodes on the far edges count too, so a single tile shades 3 by 3 of them. The value is set,
    // not added, and overlapping areas get no darker.
    for (const IVec2 node : TileArea{area.Min * 2, area.Max * 2 + 1}.Tiles())
        _lights[KeyOf(node)].Shade = FootShade;
}

GroundPainter::Light GroundPainter::LightAt(Vec2 point) const {
    // Blends the four nodes around the point. For (3.25, 4) the doubled point is (6.5, 8), so
    // nodes (6, 8) and (7, 8) weigh half each and the other two nothing. A node without an entry
    // counts as unlit and unshaded.
    const Vec2 cell = glm::floor(point * 2.0f), part = point * 2.0f - cell;
    Light sum;
    for (const IVec2 step : {IVec2(0, 0), IVec2(1, 0), IVec2(0, 1), IVec2(1, 1)}) {
        const Vec2 weights = glm::abs(Vec2(1 - step) - part);
        const float weight = weights.x * weights.y;
        if (weight == 0)
            continue;
        if (const auto found = _lights.find(KeyOf(IVec2(cell) + step)); found != _lights.end()) {
            sum.Gain += found->second.Gain * weight;
            sum.Shade += found->second.Shade * weight;
        }
    }
    return sum;
}

MeshVertex GroundPainter::Vertex(const ArenaGround& ground, Vec2 point, Color color) const {
    const bool glows = ground.Glow.A > 0;
    // Ground that shines by itself takes neither lamps nor shade.
    const Light light = glows ? Light() : LightAt(point);
    // Each lamp adds less than the one before, so that a crowd of them does not bleach the ground.
    const Vec3 base(color.R, color.G, color.B), lit = base + (1.0f - base) * (1.0f - glm::exp(-light.Gain));
    return {.Position = _plan.Position(point) - Axis::Up * ground.Depth,
            .Tint = Rgba8::From({lit.x, lit.y, lit.z}),
            .Traits = Rgba8::From({float(glows), 0, 0, 1 - light.Shade})};
}

const ArenaGround& GroundPainter::CornerGround(Quarter quarter) const {
    const auto [tile, corner] = quarter;
    const ArenaGround &own = _plan.GroundAt(tile), &beside = _plan.GroundAt({tile.x + corner.x, tile.y});
    // The tile's corner is cut off only if the neighbours on both sides and across the corner are
    // one and the same ground. A lone pond tile in grass gets grass at all four corners and so
    // becomes a circle.
    const bool isEnclosed =
        &beside == &_plan.GroundAt({tile.x, tile.y + corner.y}) && &beside == &_plan.GroundAt(tile + corner);
    return isEnclosed && !own.Square && !beside.Square ? beside : own;
}

void GroundPainter::Paint(SceneryBuilder& builder, TileArea area) const {
    for (const IVec2 tile : area.Tiles()) {
        Mesh mesh;
        for (const IVec2 corner : {IVec2(-1, -1), IVec2(1, -1), IVec2(-1, 1), IVec2(1, 1)})
            PaintQuarter(mesh, {tile, corner});
        builder.Add(mesh, _plan.Center(tile), SceneryBuilder::Shadow::None);
    }
}

void GroundPainter::PaintQuarter(Mesh& mesh, Quarter quarter) const {
    const ArenaGround &own = _plan.GroundAt(quarter.Tile), &outer = CornerGround(quarter);
    if (&own == &outer) {
        PaintFan(mesh, own, quarter, std::array{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)});
    } else {
        std::array<Vec2, ArcSteps + 2> fan{};
        for (int step = 0; step <= ArcSteps; ++step) {
            const float angle = glm::radians(90.0f * float(step) / ArcSteps);
            // The last step is written out because the computed cosine of 90 degrees is not quite
            // zero, and the arc has to end exactly on the tile's axis to meet the next quarter.
            fan[step + 1] = step == ArcSteps ? Vec2(0, 1) : Vec2(std::cos(angle), std::sin(angle));
        }
        const auto shore = [&](int i) { return Shore{quarter.At(fan[i]), fan[i] * Vec2(quarter.Corner)}; };
        for (int i = 1; i <= ArcSteps; ++i)
            PaintShore(mesh, own, outer, shore(i), shore(i + 1));
        PaintFan(mesh, own, quarter, fan);
        // The same arc seen from the outer corner covers the rest of the quarter. Its points now
        // run the other way round, which AddPolygon evens out.
        fan[0] = {1, 1};
        PaintFan(mesh, outer, quarter, fan);
    }

    // The shores to the west and the north are those tiles' to paint.
    for (const IVec2 step : {IVec2(1, 0), IVec2(0, 1)}) {
        if (quarter.Corner * step != step)
            continue;
        // The quarter across the edge, with its corner mirrored: going east from corner (1, 1)
        // leads to (-1, 1). Corner grounds are compared, since a rounded tile touches this half of
        // the edge only at its middle.
        const ArenaGround& next = CornerGround({quarter.Tile + step, quarter.Corner - 2 * step});
        if (&next != &outer)
            PaintShore(mesh, outer, next, {quarter.At(step), step}, {quarter.At({1, 1}), step});
    }
}

void GroundPainter::PaintFan(Mesh& mesh, const ArenaGround& ground, Quarter quarter,
                             std::span<const Vec2> places) const {
    std::vector<MeshVertex> corners;
    for (const Vec2 place : places) {
        const Vec2 point = quarter.At(place);
        corners.push_back(Vertex(ground, point, PatternAt(ground, quarter.At({0.5f, 0.5f}), point)));
    }
    AddPolygon(mesh, corners, Axis::Up);
}

void GroundPainter::PaintShore(Mesh& mesh, const ArenaGround& near, const ArenaGround& far, Shore from,
                               Shore to) const {
    for (const auto& [ground, other, side] : {std::tuple{&near, &far, -1.0f}, {&far, &near, 1.0f}}) {
        if (ground->Rim) {
            const auto corner = [&](Shore shore, float inset) {
                // The normal leads from near to far, so the side's sign moves each rim back into
                // its own ground.
                MeshVertex vertex = Vertex(*ground, shore.Point + shore.Normal * (side * inset), *ground->Rim);
                vertex.Position.y += RimLift;
                return vertex;
            };
            AddPolygon(mesh, std::array{corner(from, 0), corner(to, 0), corner(to, RimWidth), corner(from, RimWidth)},
                       Axis::Up);
        }
        // Only the higher ground has a bank, which drops to the lower one's level and faces it; at
        // equal depths there is none.
        if (ground->Depth < other->Depth) {
            const Color wet = Lerp(ground->Bank, other->Colors[0], 0.35f);
            const Vec2 facing = Normalized(from.Normal + to.Normal) * -side;
            AddPolygon(mesh,
                       std::array{Vertex(*ground, from.Point, ground->Bank), Vertex(*ground, to.Point, ground->Bank),
                                  Vertex(*other, to.Point, wet), Vertex(*other, from.Point, wet)},
                       {facing.x, 0, -facing.y});
        }
    }
}

} // namespace QuorvexGames::Valdrune
