/*
 * Verifies that robots can walk to an arena's spawn points, destinations and pickups, and fails at
 * the first marker they can't reach.
 */
#include "match/arenas/Arena.h"

#include "engine/base/Log.h"
#include "engine/navigation/Navigation.h"
#include "match/pickups/HealthPack.h"

namespace QuorvexGames::Valdrune {

void Arena::CheckMarkers() const {
    constexpr float Tolerance = 2; // Well within a robot's reach for a pickup.

    Points markers;
    for (const Points* points : {&_spawnPoints, &_spawnPointsTeamA, &_spawnPointsTeamB, &_destinationPoints,
                                 &_battleDestinationPoints, &_fleeDestinationPointsA, &_fleeDestinationPointsB,
                                 &_retreatPointsTeamA, &_retreatPointsTeamB, &GemsSpawnPoints, &ChestSpawnPoints})
        markers.insert(markers.end(), points->begin(), points->end());
    for (const auto& battery : _spawnPointsBatteriesDatas)
        markers.push_back(battery->SpawnPoint);
    for (const auto& health : _healthSpawns)
        markers.emplace_back(health->GetTransform());

    // Testing each marker against the first one is enough, as long as paths work both ways: two
    // markers that both connect to it connect to each other. If the first is the one cut off, the
    // message names a later marker. With no markers the loop is skipped, so front() isn't called
    // on an empty list.
    for (const Ref<Transform>& marker : markers) {
        const Vec3 point = marker->Position();
        if (!Navigation::Sample(point, Tolerance) || !Navigation::CanReach(markers.front()->Position(), point))
            Fail("{}: no robot can walk to {} at x {}, z {}", GetObject().Name, marker->GetObject().Name, point.x,
                 point.z);
    }
}

} // namespace QuorvexGames::Valdrune
