/*
 * Builds the analytics name of a map from its mode and an optional level.
 */
#include "match/arenas/GameModeExtensions.h"

namespace QuorvexGames::Valdrune {

std::string GameModeExtensions::GetMapPrefix(GameMode gameMode, std::optional<int> level) {
    // Tests whether a level is given, not its value, so level 0 still yields "dm_map_0".
    const std::string suffix = level ? "_" + std::to_string(*level) : "";
    switch (gameMode) {
    case GameMode::DeathMatch: return "dm_map" + suffix;
    case GameMode::TeamDeathMatch: return "tdm_map" + suffix;
    case GameMode::ResourceBrawl: return "rb_map" + suffix;
    }
    throw std::out_of_range("gameMode");
}

} // namespace QuorvexGames::Valdrune
