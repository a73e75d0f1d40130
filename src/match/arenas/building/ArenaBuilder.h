#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Valdrune {

class Arena;
class ArenaPlan;

namespace ArenaBuilder {

/// Reads and checks every file in assets/arenas/, and makes each the template "arenas/NAME".
void RegisterTemplates();
/// Scenery, colliders, walls, bushes, markers and light. The waypoints of the bots are worked out from the map.
Arena& Build(GameObject& root, const ArenaPlan& plan);

} // namespace ArenaBuilder

} // namespace QuorvexGames::Valdrune
