#pragma once

#include "data/GameEnums.h"

#include <optional>
#include <string>

namespace QuorvexGames::Valdrune::GameModeExtensions {

/// A map's name in analytics: "dm_map", "tdm_map" or "rb_map", and with a level "dm_map_3".
std::string GetMapPrefix(GameMode gameMode, std::optional<int> level = {});

} // namespace QuorvexGames::Valdrune::GameModeExtensions
