/*
 * Bakes flat walkable tiles from colliders with Recast and answers place and path queries on them
 * with Detour. The constructor collects footprints of ground and obstacles, lays a grid of tiles
 * over the ground and bakes them all; `FollowScenery` later compares the obstacles with the
 * current scenery and bakes only the tiles that `MarkTiles` finds affected. Queries work in two
 * steps: `Nearest` turns a point into a `Place` on a polygon, and `FindPath` links two places. The
 * ground itself is read once, so a change to it needs a new mesh.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace QuorvexGames::Engine {
namespace {

// A clearance of 0.5 gives cells of 0.125 and tiles of 48 cells, or 6 units.
constexpr int ClearanceCells = 4; ///< The clearance in cells, which sets their size.
constexpr int TileCells = 48;
constexpr int BorderCells = ClearanceCells + 3;
constexpr int Headroom = 3;          ///< In cells. The baker wants some, although nothing is overhead.
constexpr float OutlineError = 1.1f; ///< Cells by which an edge may be straightened.
constexpr int MostPolygonsInTile = 256;
constexpr int MostPolygonsInPath = 255; ///< What a crowd member's corridor holds.
// Obstacles count too, as each `NavOccupant` that joins takes a slot.
constexpr int MostAgents = 32;
constexpr int SearchNodes = 2048;
constexpr unsigned short Walkable = 1;

std::vector<Collider*> LivingScenery(LayerMask layers) {
    std::vector<Collider*> scenery = Physics::Scenery(layers);
    std::erase_if(scenery, [](const Collider* collider) { return collider->Root().IsBeingDestroyed(); });
    return scenery;
}

/// Steering that suits agents which cross their own width several times a second.
dtObstacleAvoidanceParams Avoidance(dtObstacleAvoidanceParams params) {
    params.horizTime = 0.7f;
    params.velBias = 0.5f;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    return params;
}

} // namespace

// The corners must go round the outline in order, since `BakeTile` fans triangles out from the
// first and treats the whole as a convex polygon. A form other than a box becomes 12 points, 30
// degrees apart, at a distance of `half.x`.
NavMesh::Footprint::Footprint(Collider& collider) : Source(collider), Box(collider.WorldBounds()) {
    const Vec3 center = Flat(collider.WorldCenter());
    const Vec3 half = collider.HalfExtents();
    if (collider.GetForm() == Collider::Form::Box) {
        const Vec3 right = Flat(collider.GetTransform().Right()) * half.x;
        const Vec3 forward = Flat(collider.GetTransform().Forward()) * half.z;
        Corners = {center - right - forward, center - right + forward, center + right + forward,
                   center + right - forward};
    } else {
        for (int yaw = 0; yaw < 360; yaw += 30)
            Corners.push_back(center + YawDirection(float(yaw)) * half.x);
    }
}

// `_cellSize` is computed from `_clearance`, so it must stay declared after it in the class.
NavMesh::NavMesh(const NavSurface& surface)
    : _obstacleLayers(surface.ObstacleLayers),
      _clearance(surface.Clearance),
      _cellSize(_clearance / ClearanceCells),
      _sceneryRevision(Physics::SceneryRevision()) {
    PROFILE_SCOPE("NavMesh.Bake");
    for (Collider* collider : Physics::Scenery(surface.GroundLayers))
        if (collider->GetTransform().IsWithin(surface.GetTransform()))
            _ground.emplace_back(*collider);
    for (Collider* collider : LivingScenery(_obstacleLayers))
        _obstacles.emplace_back(*collider);

    if (!_ground.empty())
        _area = _ground.front().Box;
    for (const Footprint& piece : _ground)
        _area = {glm::min(_area.Min, piece.Box.Min), glm::max(_area.Max, piece.Box.Max)};
    const float tileSize = TileCells * _cellSize;
    // Ground 20 units wide with tiles of 6 gets 1 + 3 = 4 columns, the last partly empty.
    _tileCount = {1 + int(_area.Size().x / tileSize), 1 + int(_area.Size().z / tileSize)};

    const dtNavMeshParams params{
        {_area.Min.x, 0, _area.Min.z}, tileSize, tileSize, _tileCount.x * _tileCount.y, MostPolygonsInTile};
    // A polygon reference packs the tile and polygon numbers into a fixed number of bits, so there
    // can be too many tiles. Halving the clearance makes about four times as many.
    if (dtStatusFailed(_mesh.init(&params)))
        Fail("The ground of {} is too large for a clearance of {}", surface.GetObject().Name, _clearance);
    _query.init(&_mesh, SearchNodes);
    Crowd.init(MostAgents, 2 * _clearance, &_mesh);
    const dtObstacleAvoidanceParams avoidance = Avoidance(*Crowd.getObstacleAvoidanceParams(0));
    Crowd.setObstacleAvoidanceParams(0, &avoidance);

    for (int row = 0; row < _tileCount.y; ++row)
        for (int column = 0; column < _tileCount.x; ++column)
            BakeTile(column, row);
}

void NavMesh::FollowScenery() {
    if (std::exchange(_sceneryRevision, Physics::SceneryRevision()) == Physics::SceneryRevision())
        return;
    PROFILE_SCOPE("NavMesh.FollowScenery");
    std::set<std::pair<int, int>> changed;
    std::vector<Collider*> added = LivingScenery(_obstacleLayers);
    // Obstacles that are still there are struck off `added`, which leaves the new ones. With A and
    // B known and B and C in the scenery, A is dropped, B stays and C is added. The stored box
    // marks the tiles of A, whose collider may no longer exist.
    std::erase_if(_obstacles, [&](const Footprint& known) {
        const bool isGone = std::erase(added, known.Source.Get()) == 0;
        if (isGone)
            MarkTiles(known.Box, changed);
        return isGone;
    });
    for (Collider* collider : added)
        MarkTiles(_obstacles.emplace_back(*collider).Box, changed);
    // Baked only after the list of obstacles is final, and once for each tile however many boxes
    // touch it.
    for (const auto& [column, row] : changed)
        BakeTile(column, row);
}

// Erosion carries an obstacle's effect a clearance beyond its box, so neighbouring tiles may
// change too. With tiles of 6 and a reach of 0.625, a box from 5.5 to 5.8 along x covers 4.875 to
// 6.425 and marks columns 0 and 1. Boxes wholly off the grid mark nothing.
void NavMesh::MarkTiles(const Bounds& box, std::set<std::pair<int, int>>& tiles) const {
    const float tileSize = TileCells * _cellSize;
    const float reach = _clearance + _cellSize;
    const glm::ivec3 first = glm::floor((box.Min - reach - _area.Min) / tileSize);
    const glm::ivec3 last = glm::floor((box.Max + reach - _area.Min) / tileSize);
    for (int row = std::max(first.z, 0); row <= std::min(last.z, _tileCount.y - 1); ++row)
        for (int column = std::max(first.x, 0); column <= std::min(last.x, _tileCount.x - 1); ++column)
            tiles.emplace(column, row);
}

void NavMesh::BakeTile(int column, int row) {
    // `addTile` refuses a place that is taken, so the old tile goes first. If nothing walkable is
    // left, the early returns below leave a hole there.
    _mesh.removeTile(_mesh.getTileRefAt(column, row, 0), nullptr, nullptr);

    constexpr int Cells = TileCells + 2 * BorderCells;
    const float cell = _cellSize;
    // The field starts a border's width outside the tile and one cell below the ground, which lies
    // at height 0.
    const Vec3 min = Flat(_area.Min) + Vec3(column * TileCells - BorderCells, -1, row * TileCells - BorderCells) * cell;
    const Vec3 max = min + Vec3(Cells, Headroom, Cells) * cell;
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            Fail("Could not bake navigation tile {}, {}", column, row);
    };

    rcContext context(false);
    rcHeightfield solid;
    require(rcCreateHeightfield(&context, solid, Cells, Cells, &min.x, &max.x, cell, cell));
    for (const Footprint& piece : _ground)
        for (std::size_t i = 2; i < piece.Corners.size(); ++i)
            require(rcRasterizeTriangle(&context, &piece.Corners[0].x, &piece.Corners[i - 1].x, &piece.Corners[i].x,
                                        RC_WALKABLE_AREA, solid));

    rcCompactHeightfield open;
    require(rcBuildCompactHeightfield(&context, Headroom, 1, solid, open));
    // Obstacles are cut out before the erosion, so that it keeps agents clear of them as well as
    // of the edges of the ground.
    for (const Footprint& obstacle : _obstacles)
        rcMarkConvexPolyArea(&context, &obstacle.Corners[0].x, int(obstacle.Corners.size()), min.y, max.y, RC_NULL_AREA,
                             open);
    // This also eats 4 cells in from the rim of the field, which the border of 7 keeps out of the
    // tile proper.
    require(rcErodeWalkableArea(&context, ClearanceCells, open));
    require(rcBuildRegionsMonotone(&context, open, BorderCells, 0, TileCells * TileCells));

    rcContourSet outlines;
    rcPolyMesh polygons;
    require(rcBuildContours(&context, open, OutlineError, 0, outlines));
    if (outlines.nconts == 0)
        return;
    require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    if (polygons.npolys == 0)
        return;
    // The query filter passes over polygons that have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, Walkable);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.tileX = column;
    tile.tileY = row;
    tile.cs = tile.ch = tile.walkableClimb = cell;
    tile.walkableHeight = Headroom * cell;
    tile.walkableRadius = _clearance;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&tile, &data, &size));
    // Once added, the mesh owns `data` and frees it with the tile. If that fails it is still ours,
    // and has to be freed before `require` reports the failure.
    const bool wasAdded = dtStatusSucceed(_mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!wasAdded)
        dtFree(data);
    require(wasAdded);
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float range) const {
    const Vec3 center = Flat(point);
    const Vec3 reach(range, Headroom * _cellSize, range);
    Place place;
    _query.findNearestPoly(&center.x, &reach.x, &_filter, &place.Polygon, &place.Point.x);
    // The search covers a box, whose corners lie further off than `range`: for a range of 1, a
    // point 0.9 away along both axes is 1.27 away and is refused.
    if (place.Polygon == 0 || glm::length(Flat(place.Point) - center) > range)
        return std::nullopt;
    return place;
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point) const {
    const std::optional<Place> close = Nearest(point, _clearance);
    // The small search is tried first; with a clearance of 0.5 the second one reaches 4 units.
    return close ? close : Nearest(point, 8 * _clearance);
}

NavMesh::Path NavMesh::FindPath(const Place& from, const Place& to) const {
    std::array<dtPolyRef, MostPolygonsInPath> polygons;
    int count = 0;
    _query.findPath(from.Polygon, to.Polygon, &from.Point.x, &to.Point.x, &_filter, polygons.data(), &count,
                    MostPolygonsInPath);
    if (count == 0)
        return {};
    Path path{{polygons.begin(), polygons.begin() + count}, to, polygons[count - 1] == to.Polygon};
    // Detour answers with the polygons that lead nearest to the goal when it cannot get there, or
    // when the path is too long for the array. The end is then moved to the point of the last
    // polygon that is closest to `to`.
    if (!path.IsComplete) {
        path.End.Polygon = path.Polygons.back();
        _query.closestPointOnPoly(path.End.Polygon, &to.Point.x, &path.End.Point.x, nullptr);
    }
    return path;
}

// A straight path begins with its own starting point, which the distance test skips. An empty path
// gives no corners and thus no value.
std::optional<Vec3> NavMesh::FirstCorner(Vec3 from, const Path& path) const {
    std::array<Vec3, 4> corners;
    int count = 0;
    _query.findStraightPath(&from.x, &path.End.Point.x, path.Polygons.data(), int(path.Polygons.size()), &corners[0].x,
                            nullptr, nullptr, &count, int(corners.size()));
    for (const Vec3 corner : std::span(corners).first(count))
        if (SqrDistance(corner, from) > _cellSize * _cellSize)
            return corner;
    return std::nullopt;
}

// `from` moves along as the legs are added: from the origin over corners (3, 0, 0) and (3, 0, 4)
// it is 3 + 4 = 7. A path with more than 32 corners is measured up to the 32nd.
float NavMesh::Length(Vec3 from, const dtPathCorridor& corridor) const {
    std::array<Vec3, 32> corners;
    int count = 0;
    _query.findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                            &corners[0].x, nullptr, nullptr, &count, int(corners.size()));
    float length = 0;
    for (int i = 0; i < count; ++i)
        length += glm::length(Flat(corners[i] - std::exchange(from, corners[i])));
    return length;
}

} // namespace QuorvexGames::Engine
