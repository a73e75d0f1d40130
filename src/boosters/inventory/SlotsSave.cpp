/*
 * Finds and changes the boosters in the player's slots. Equip and Unequip look for a slot and
 * leave the change to Select, which raises its events last, so listeners already read the new
 * state.
 */
#include "boosters/inventory/SlotsSave.h"

#include "engine/base/Log.h"

namespace QuorvexGames::Valdrune {

std::vector<BoosterType> SlotsSave::Types() const {
    std::vector<BoosterType> types;
    for (const SlotData& slot : _slots)
        types.push_back(slot._type);
    return types;
}

BoosterType SlotsSave::TypeAt(int index) const {
    // Only the upper end is checked, so the index must not be negative.
    return index < std::ssize(_slots) ? _slots[index]._type : BoosterType::None;
}

std::optional<int> SlotsSave::GetIndex(BoosterType type) const {
    const auto slot = std::ranges::find(_slots, type, &SlotData::_type);
    if (slot == _slots.end())
        return std::nullopt;
    return int(slot - _slots.begin());
}

void SlotsSave::Equip(BoosterType type) {
    // With no empty slot nothing changes and no event is raised.
    if (const auto index = GetIndex(BoosterType::None))
        Select(*index, type);
}

void SlotsSave::Unequip(BoosterType type) {
    if (const auto index = GetIndex(type))
        Select(*index, BoosterType::None);
}

void SlotsSave::Select(int index, BoosterType type) {
    // An index out of range throws here, before any event.
    _slots.at(index)._type = type;
    SelectionChanged.Raise(index, type);
    Changed.Raise();
}

void SlotsSave::Unlock() {
    // The count and the list must grow together, as Validate compares them: 3 bought slots mean 5
    // listed.
    ++_unlockedSlots;
    _slots.emplace_back();
    SlotUnlocked.Raise();
    Changed.Raise();
}

void SlotsSave::Validate() const {
    if (_slots.size() != std::size_t(_unlockedSlots) + FreeSlots)
        Fail("{} slots are listed, though {} were bought", _slots.size(), _unlockedSlots);
}

} // namespace QuorvexGames::Valdrune
