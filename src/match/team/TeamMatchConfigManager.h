#pragma once

#include "match/team/ConfigTeamDeathMatch.h"

namespace QuorvexGames::Valdrune {

/// Publishes the team rules in force. The game manager sets them before it places the arena.
class TeamMatchConfigManager final : public Single<TeamMatchConfigManager> {
public:
    const ConfigTeamDeathMatch* CurrentConfig = nullptr; ///< Null in a deathmatch.
};

} // namespace QuorvexGames::Valdrune
