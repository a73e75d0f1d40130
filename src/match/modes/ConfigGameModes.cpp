/*
 * Finds a mode's row by a scan in table order, so the first of duplicate rows wins.
 */
#include "match/modes/ConfigGameModes.h"

#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigGameModes)

namespace QuorvexGames::Valdrune {

const GameModeData* ConfigGameModes::GetData(GameMode gameMode) const {
    for (const Valdrune::GameModeData& row : GameModeData)
        if (row.GameMode == gameMode)
            return &row;
    Log::Error("No data for mode: {}", EnumName(gameMode));
    return nullptr;
}

} // namespace QuorvexGames::Valdrune
