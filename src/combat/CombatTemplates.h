#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Valdrune {

/// Names the templates of robots, weapons and their widgets. Each part model is a template of its own name
/// ("parts/gun_03"), and each particle recipe one of "effects/<name>", which waits to be played.
void RegisterCombatTemplates();

} // namespace QuorvexGames::Valdrune
