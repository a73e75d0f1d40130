/*
 * Records which game modes the player has, starting with `DeathMatch`, and announces each unlock.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/saves/SaveData.h"

namespace QuorvexGames::Valdrune {

class UnlockedGameModes final : public ISaveData {
public:
    Event<GameMode> OnGameModeUnlock;

    bool IsUnlocked(GameMode mode) const { return std::ranges::count(Data, mode) > 0; }

    void Unlock(GameMode mode) {
        Data.push_back(mode);
        // The mode is added first, so a subscriber that asks `IsUnlocked` already gets true.
        OnGameModeUnlock.Raise(mode);
        Changed.Raise();
    }

private:
    std::vector<GameMode> Data{GameMode::DeathMatch}; ///< In the order of unlocking, repeats included.

    RECORD(UnlockedGameModes, (), Data)
};

} // namespace QuorvexGames::Valdrune
