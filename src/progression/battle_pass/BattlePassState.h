#pragma once

#include "data/saves/SaveData.h"

namespace QuorvexGames::Valdrune {

enum class BattlePassItemState : std::int16_t { Locked = -1, Claimed = 0, Unlocked = 1 };
ENUM_NAMES(BattlePassItemState, Locked, Claimed, Unlocked)

/// The state of each item, in the order of the track.
class BattlePassState final : public ISaveData {
public:
    int Count() const { return int(Data.size()); }
    BattlePassItemState Get(int index) const { return Data.at(index); }

    void Set(int index, BattlePassItemState state) {
        if (Get(index) != state)
            Store(Data[index], state);
    }

    /// Drops states from the end, or adds locked ones there.
    void Resize(int itemsCount) {
        Data.resize(itemsCount, BattlePassItemState::Locked);
        Changed.Raise();
    }

private:
    std::vector<BattlePassItemState> Data;

    RECORD(BattlePassState, (), Data)
};

} // namespace QuorvexGames::Valdrune
