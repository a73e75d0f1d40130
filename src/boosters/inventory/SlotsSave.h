#pragma once

#include "data/GameEnums.h"
#include "data/saves/SaveData.h"

#include <optional>

namespace QuorvexGames::Valdrune {

struct SlotData {
    BoosterType _type = BoosterType::None;

    RECORD(SlotData, (), _type)
};

/// The boosters that the player takes into battle: two free slots, and those that were bought.
class SlotsSave final : public ISaveData {
public:
    static constexpr int FreeSlots = 2;

    Event<> SlotUnlocked;
    Event<int, BoosterType> SelectionChanged; ///< With the slot's index and what it holds now.

    std::uint32_t UnlockedSlots() const { return _unlockedSlots; }
    /// By slot; `None` for an empty one.
    std::vector<BoosterType> Types() const;
    /// `None` also for a slot that has not been bought.
    BoosterType TypeAt(int index) const;
    /// Of the lowest slot that holds the type.
    std::optional<int> GetIndex(BoosterType type) const;
    bool HasFreeSlots() const { return GetIndex(BoosterType::None).has_value(); }

    /// Into the lowest empty slot, if there is one, even when another slot holds the type.
    void Equip(BoosterType type);
    void Unequip(BoosterType type);
    void Select(int index, BoosterType type);
    /// Adds an empty slot.
    void Unlock();

    void Validate() const;

private:
    std::uint32_t _unlockedSlots = 0;
    std::vector<SlotData> _slots = std::vector<SlotData>(FreeSlots);

    RECORD(SlotsSave, (), _unlockedSlots, _slots)
};

} // namespace QuorvexGames::Valdrune
