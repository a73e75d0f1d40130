#pragma once

#include "core/behaviours/SingletonAsset.h"
#include "data/config/TableRows.h"

namespace QuorvexGames::Valdrune {

/// What the modes are called and how they are pictured.
class ConfigGameModes final : public SingletonAsset<ConfigGameModes> {
public:
    std::string MatchBeginLocKey; ///< The titles of the two countdowns.
    std::string MatchEndLocKey;
    std::vector<Valdrune::GameModeData> GameModeData;

    /// Null, with an error in the log, for a mode without a row.
    const Valdrune::GameModeData* GetData(GameMode gameMode) const;

    RECORD(ConfigGameModes, (), MatchBeginLocKey, MatchEndLocKey, GameModeData)
};

} // namespace QuorvexGames::Valdrune
