#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "data/GameEnums.h"

namespace QuorvexGames::Valdrune {

class Destructible;
class HealthPackSpawn;

/// A place that the tower throws batteries to.
struct BatterySpawnPointData {
    Ref<Transform> SpawnPoint;
    bool IsFree = true;
};

/// The root of a battle map, with the places that the rules and the bots use. Team A is the player's.
class Arena final : public MyBehaviour {
public:
    using Points = std::vector<Ref<Transform>>;

    MapTypes _illumination = MapTypes::Light;

    Points _spawnPoints; ///< Of a deathmatch.
    Points _spawnPointsTeamA, _spawnPointsTeamB;

    // Where bots go.
    Points _destinationPoints, _battleDestinationPoints;
    Points _fleeDestinationPointsA, _fleeDestinationPointsB;
    Points _retreatPointsTeamA, _retreatPointsTeamB;

    /// Shared with the batteries that lie on them. With these, a `BatterySpawnTower` is among the arena's children.
    std::vector<std::shared_ptr<BatterySpawnPointData>> _spawnPointsBatteriesDatas;
    std::vector<Ref<HealthPackSpawn>> _healthSpawns;
    Points GemsSpawnPoints, ChestSpawnPoints;

    std::vector<Ref<Destructible>> _walls;
    int _numberOfWalls = 0; ///< As achievements count them.
    Ref<Collider> _cameraConfineCollider;

    /// Once it is placed. Throws for a marker that lies off the walkable mesh, or is cut off from the others.
    void CheckMarkers() const;
};

} // namespace QuorvexGames::Valdrune
