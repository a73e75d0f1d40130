/*
 * Turns an ArenaPlan into the game objects of a playable arena. RegisterTemplates loads the plans
 * once, and Build then runs for each instance with the shared plan. Build adds an Arena component
 * first, and the helpers fill its lists as they create colliders, markers and waypoints under
 * groups of their own. What can be broken or hidden in is made last, next to the merged scenery.
 * The groups stay at the root's origin, so a position from the plan serves directly as a local
 * one.
 */
#include "match/arenas/building/ArenaBuilder.h"

#include "combat/GameLayers.h"
#include "combat/scenery/CoverArea.h"
#include "combat/scenery/Destructible.h"
#include "engine/base/Assets.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "match/arenas/Arena.h"
#include "match/arenas/building/ArenaScenery.h"
#include "match/pickups/BatterySpawnTower.h"
#include "match/pickups/HealthPack.h"

namespace QuorvexGames::Valdrune::ArenaBuilder {

namespace {

constexpr float Clearance = 4.5f;
constexpr float ObstacleHeight = 12; ///< Above every muzzle.
constexpr float FloorThickness = 4;
/// How far from the middle a team's own ground begins, and its rear, as shares of the way to the map's end.
constexpr float OwnGround = 0.35f, Rear = 0.7f;

/// Lights the scene for as long as its arena shows.
class ArenaSky final : public Component {
public:
    explicit ArenaSky(const Lighting& light) : _other(light) {}

private:
    // The same swap serves both ways: showing the arena parks the former light in _other, and
    // hiding it brings that light back. This holds only while the calls alternate and no other
    // arena's sky swaps in between.
    void OnEnable() override { std::swap(_other, Renderer::Instance().SceneLighting); }
    void OnDisable() override { std::swap(_other, Renderer::Instance().SceneLighting); }

    Lighting _other;
};

GameObject& AddChildAt(GameObject& parent, std::string name, Vec3 position) {
    GameObject& child = parent.CreateChild(std::move(name));
    child.GetTransform().SetLocalPosition(position);
    return child;
}

// Rows of tiles run along the world's z, so an area of 3 by 2 tiles at height 12 gives {30, 12,
// 20}.
Vec3 Extent(TileArea area, float height) {
    const Vec2 size = Vec2(area.Size()) * ArenaPlan::TileSize;
    return {size.x, height, size.y};
}

void AddColliders(GameObject& group, Arena& arena, const ArenaPlan& plan) {
    const auto addBox = [&](const char* name, int layer, TileArea area, float bottom, float top) -> Collider& {
        // A box is placed by its middle: the floor reaches from -4 to 0, so it sits at -2 and its
        // top is level with the ground.
        GameObject& box = AddChildAt(group, name, plan.Center(area) + Axis::Up * ((bottom + top) / 2));
        box.SetLayer(layer);
        return box.AddComponent<BoxCollider>(Extent(area, top - bottom));
    };
    // One ring of tiles more than the map. ObstacleAt answers Robots for tiles beyond the map, so
    // the ring turns into barriers that shut the robots in, with floor beneath them.
    const TileArea fenced = plan.Area().Grown(1);
    addBox("Floor", GameLayers::Floor, fenced, -FloorThickness, 0);
    // One pass for each kind, as a box has a single layer. Cover joins neighbouring tiles, so a
    // row of obstacles becomes one long box and not one per tile.
    for (const auto& [obstacle, layer] :
         {std::pair{Obstacle::Everything, GameLayers::Default}, {Obstacle::Robots, GameLayers::Barrier}})
        for (const TileArea area : fenced.Cover([&](IVec2 tile) { return plan.ObstacleAt(tile) == obstacle; }))
            addBox("Obstacle", layer, area, 0, ObstacleHeight);
    arena._cameraConfineCollider = addBox("View", GameLayers::Barrier, plan.Area(), 0, 1);
    // It only marks out the map, without the ring, for the camera. Enabled, it would be a barrier
    // across the whole arena.
    arena._cameraConfineCollider->SetEnabled(false);
}

void AddMarkers(GameObject& group, Arena& arena, const ArenaPlan& plan) {
    const auto add = [&](char marker, const char* name) {
        Arena::Points points;
        for (const IVec2 tile : plan.Find(marker))
            points.emplace_back(AddChildAt(group, name, plan.Center(tile)).GetTransform());
        return points;
    };
    arena._spawnPoints = add(Marks::Spawn, "Spawn");
    arena._spawnPointsTeamA = add(Marks::SpawnA, "SpawnA");
    arena._spawnPointsTeamB = add(Marks::SpawnB, "SpawnB");
    // Team spawns also count as general ones, so a map with only A and B marks still fills
    // _spawnPoints. This has to precede the turning below, which goes through that list alone; the
    // team lists refer to the same transforms.
    for (const Arena::Points* team : {&arena._spawnPointsTeamA, &arena._spawnPointsTeamB})
        arena._spawnPoints.insert(arena._spawnPoints.end(), team->begin(), team->end());
    // The map's middle is the origin, so the negated position points from the spawn towards it.
    for (const Ref<Transform>& spawn : arena._spawnPoints)
        spawn->SetLocalEuler({0, YawOf(-spawn->LocalPosition()), 0});

    arena.GemsSpawnPoints = add(Marks::Gem, "Gem");
    arena.ChestSpawnPoints = add(Marks::Chest, "Chest");
    for (const Ref<Transform>& point : add(Marks::Health, "Health"))
        arena._healthSpawns.emplace_back(point->GetObject().AddComponent<HealthPackSpawn>());
    for (const Ref<Transform>& point : add(Marks::Battery, "Battery"))
        arena._spawnPointsBatteriesDatas.push_back(std::make_shared<BatterySpawnPointData>(point));
}

/// On every other corner of the tiles. Team A's end is the south.
void AddWaypoints(GameObject& group, Arena& arena, const ArenaPlan& plan) {
    // Half the map's length, and positive because north is +z. With 40 rows it is 200: a corner in
    // row 10 has z = 100 and depth 0.5, so it serves both for battle and for team B's flight. Row
    // 36 has z = -160 and depth 0.8, so it is a retreat and a flight point of team A.
    const float end = plan.Position({}).z;
    for (const IVec2 corner : plan.ReachableCorners()) {
        // Counted from the nearer edges, so that both teams get the same.
        const IVec2 inset = glm::min(corner, plan.Size() - corner);
        if (inset.x % 2 != 0 || inset.y % 2 != 0)
            continue;
        const Vec3 position = plan.Position(corner);
        const Ref point(&AddChildAt(group, "Waypoint", position).GetTransform());
        const float depth = std::abs(position.z) / end;
        const bool isSouth = position.z < 0;
        arena._destinationPoints.push_back(point);
        if (depth < Rear)
            arena._battleDestinationPoints.push_back(point);
        else
            (isSouth ? arena._retreatPointsTeamA : arena._retreatPointsTeamB).push_back(point);
        if (depth > OwnGround)
            (isSouth ? arena._fleeDestinationPointsA : arena._fleeDestinationPointsB).push_back(point);
    }
}

} // namespace

void RegisterTemplates() {
    // Plans are loaded here and not on first use, so a faulty file fails at registration. The
    // shared pointer lets copies of the function use one plan.
    for (const std::string& name : Assets::List("arenas", ".json"))
        Templates::Instance().Add("arenas/" + name, [plan = std::make_shared<ArenaPlan>(ArenaPlan::Load(name))](
                                                        GameObject& root) { Build(root, *plan); });
}

Arena& Build(GameObject& root, const ArenaPlan& plan) {
    auto& arena = root.AddComponent<Arena>();
    arena._illumination = plan.Theme.Illumination;
    root.AddComponent<ArenaSky>(plan.Theme.Light);
    root.AddComponent<NavSurface>(GameLayers::MaskOf(GameLayers::Floor), GameLayers::StopsWalking, Clearance);
    AddColliders(root.CreateChild("Colliders"), arena, plan);
    AddMarkers(root.CreateChild("Markers"), arena, plan);
    AddWaypoints(root.CreateChild("Waypoints"), arena, plan);

    GameObject& pieces = root.CreateChild("Pieces");
    // Walls get no box in AddColliders, as ObstacleAt leaves out what can be broken. Waypoints do
    // keep clear of them.
    for (const IVec2 tile : plan.Find(Marks::Wall)) {
        GameObject& wall = AddChildAt(pieces, "Wall", plan.Center(tile));
        wall.GetTransform().SetLocalEuler({0, 90.0f * float(tile.x + tile.y), 0}); // Neighbours show different cracks.
        arena._walls.emplace_back(Destructible::BuildWall(wall, plan.Theme.Wall));
    }
    arena._numberOfWalls = int(arena._walls.size());
    for (const IVec2 tile : plan.Find(Marks::Tower))
        BatterySpawnTower::Build(AddChildAt(pieces, "Tower", plan.Center(tile)));

    ArenaScenery scenery(plan);
    scenery.AddTo(root.CreateChild("Scenery"));
    // Each rectangle of bushes gets one mesh and one CoverArea. An L of three tiles therefore
    // becomes two patches: the two tiles of its upper row, then the one below.
    for (const TileArea patch : plan.Area().Cover([&](IVec2 tile) { return plan.ThingAt(tile) == Marks::Bush; })) {
        GameObject& bushes = AddChildAt(pieces, "Bushes", plan.Center(patch));
        scenery.AddBushesTo(bushes, patch);
        CoverArea::Build(bushes, Extent(patch, ObstacleHeight));
    }
    return arena;
}

} // namespace QuorvexGames::Valdrune::ArenaBuilder
