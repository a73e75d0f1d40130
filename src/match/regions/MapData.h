#pragma once

#include "data/saves/SaveData.h"

namespace QuorvexGames::Valdrune {

/// How far the player has come through the deathmatch maps.
class MapData final : public ISaveData {
public:
    int CurrentRegion() const { return Level; }
    int GamesPlayed() const { return NumberOfGames; }

    /// Another map starts with no games played.
    void SetCurrentRegion(int level) {
        if (level == Level)
            return;
        NumberOfGames = 0;
        Store(Level, level);
    }

    void SetGamesPlayed(int games) {
        if (games != NumberOfGames)
            Store(NumberOfGames, games);
    }

private:
    int Level = 1;
    int NumberOfGames = 0;

    RECORD(MapData, (), Level, NumberOfGames)
};

} // namespace QuorvexGames::Valdrune
