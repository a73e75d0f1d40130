#pragma once

#include "engine/base/Single.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace QuorvexGames::Engine {

class NavMesh;
class NavOccupant;

/// Makes the level ground below its object walkable. Scenery anywhere in the scene cuts holes into the mesh, which
/// follows it as it appears and goes (but not as it moves). The surface enabled last is the one in use.
class NavSurface final : public Component {
public:
    const LayerMask GroundLayers;
    const LayerMask ObstacleLayers;
    const float Clearance; ///< How far paths keep from edges and obstacles.

    NavSurface(LayerMask groundLayers, LayerMask obstacleLayers, float clearance)
        : GroundLayers(groundLayers), ObstacleLayers(obstacleLayers), Clearance(clearance) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The walkable mesh and the agents on it. The mesh is baked when it is first needed; without a surface this costs
/// nothing, queries find nothing and agents stand still.
class Navigation final : public Single<Navigation> {
public:
    Navigation();
    ~Navigation();

    /// The nearest walkable point within `range` along the ground, at the height of `point`.
    static std::optional<Vec3> Sample(Vec3 point, float range);
    /// Whether a path leads all the way from the walkable point nearest one to that nearest the other.
    static bool CanReach(Vec3 from, Vec3 to);
    /// Where the way from one to the other first turns, or ends. Without a way, `to`.
    static Vec3 NextCorner(Vec3 from, Vec3 to);

private:
    friend class NavAgent;
    friend class NavOccupant;
    friend class NavSurface;
    friend class Runtime;

    NavMesh* Mesh();
    void DropMesh();
    void Update();

    std::vector<NavSurface*> _surfaces;
    std::vector<NavOccupant*> _occupants; ///< In the order they were enabled.
    std::unique_ptr<NavMesh> _mesh;
};

} // namespace QuorvexGames::Engine
