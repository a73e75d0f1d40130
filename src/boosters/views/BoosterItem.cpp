/*
 * Reduces the inventory and the slots to one state for a booster type, and tells the card when it
 * changes. Each subscription leads back to ComputeState(), so the state is worked out anew rather
 * than patched.
 */
#include "boosters/views/BoosterItem.h"

#include "boosters/config/ConfigBooster.h"
#include "boosters/inventory/BoostersCache.h"
#include "boosters/inventory/SlotsSave.h"

namespace QuorvexGames::Valdrune {

// _state is computed in the initializer list from Config, _container and _slots, so it has to stay
// declared after them.
BoosterItem::BoosterItem(const ConfigBooster& config, BoostersCache& container, SlotsSave& slots)
    : Config(config), _container(container), _slots(slots), _state(ComputeState()) {
    container.ItemAdded.Subscribe(this, &BoosterItem::RefreshState);
    container.ItemChanged.Subscribe(this, &BoosterItem::OnItemChanged);
    slots.SelectionChanged.Subscribe(this, &BoosterItem::RefreshState);
    slots.SlotUnlocked.Subscribe(this, &BoosterItem::RefreshState);
}

BoosterType BoosterItem::Type() const {
    return Config._boosterType;
}

std::uint32_t BoosterItem::Amount() const {
    return _container.GetAmount(Type());
}

BoosterItemState BoosterItem::ComputeState() const {
    if (Config._visibility == Visibility::OnlyAfterPurchase && !_container.IsUnlocked(Type()))
        return BoosterItemState::Hidden;
    // The order of the checks decides: an equipped booster whose amount falls to 0 reads as Empty,
    // not CurrentlyEquipped.
    if (Amount() == 0)
        return BoosterItemState::Empty;
    if (_slots.GetIndex(Type()))
        return BoosterItemState::CurrentlyEquipped;
    return _slots.HasFreeSlots() ? BoosterItemState::CanEquip : BoosterItemState::NoFreeSlots;
}

void BoosterItem::RefreshState() {
    // The exchange stores the new state before the event goes out, so a handler that asks State()
    // already gets it.
    if (const BoosterItemState state = ComputeState(); state != std::exchange(_state, state))
        StateChanged.Raise(state);
}

void BoosterItem::OnItemChanged(BoosterType type, std::uint32_t amount) {
    if (type != Type())
        return;
    RefreshState();
    AmountChanged.Raise(amount);
}

} // namespace QuorvexGames::Valdrune
