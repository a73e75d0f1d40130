#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

#include <DetourCrowd.h>

#include <array>
#include <optional>
#include <set>
#include <vector>

// Private to engine/navigation.
namespace QuorvexGames::Engine {

class NavSurface;

/// The baked mesh of one surface, and the crowd that walks it. It is flat, ignores heights, and is made of tiles so
/// that a change of scenery only bakes its own corner again.
class NavMesh {
public:
    struct Place {
        dtPolyRef Polygon = 0;
        Vec3 Point;
    };
    struct Path {
        std::vector<dtPolyRef> Polygons; ///< Empty when there is none.
        Place End;
        bool IsComplete = false;
    };

    dtCrowd Crowd;

    explicit NavMesh(const NavSurface& surface);

    /// Bakes again the tiles where scenery has come or gone.
    void FollowScenery();

    std::optional<Place> Nearest(Vec3 point, float range) const;
    /// With a range that reaches out of any ordinary obstacle.
    std::optional<Place> Nearest(Vec3 point) const;
    /// Ends as near to `to` as can be reached.
    Path FindPath(const Place& from, const Place& to) const;
    /// The first that is not under the feet of someone at `from`.
    std::optional<Vec3> FirstCorner(Vec3 from, const Path& path) const;
    /// From `from` along the corners of a corridor.
    float Length(Vec3 from, const dtPathCorridor& corridor) const;

private:
    /// The convex outline of a collider on the ground.
    struct Footprint {
        Ref<Collider> Source;
        std::vector<Vec3> Corners;
        Bounds Box;

        explicit Footprint(Collider& collider);
    };

    void MarkTiles(const Bounds& box, std::set<std::pair<int, int>>& tiles) const;
    void BakeTile(int column, int row);

    LayerMask _obstacleLayers;
    float _clearance;
    float _cellSize;
    Bounds _area;
    IVec2 _tileCount;
    std::vector<Footprint> _ground;
    std::vector<Footprint> _obstacles;
    std::uint32_t _sceneryRevision;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

} // namespace QuorvexGames::Engine
