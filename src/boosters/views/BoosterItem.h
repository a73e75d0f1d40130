#pragma once

#include "data/GameEnums.h"
#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

class BoostersCache;
class ConfigBooster;
class SlotsSave;

enum class BoosterItemState {
    Empty = 0,
    Locked = 10, ///< Cards can show it, but no rule leads to it.
    Hidden = 11,
    CanEquip = 20,
    CurrentlyEquipped = 40,
    NoFreeSlots = 50,
};

/// What the card of one booster type shows. It follows the inventory and the slots.
class BoosterItem final : public Object {
public:
    const ConfigBooster& Config;
    Event<BoosterItemState> StateChanged;
    Event<std::uint32_t> AmountChanged;

    BoosterItem(const ConfigBooster& config, BoostersCache& container, SlotsSave& slots);

    BoosterType Type() const;
    std::uint32_t Amount() const;
    BoosterItemState State() const { return _state; }

private:
    BoosterItemState ComputeState() const;
    void RefreshState();
    void OnItemChanged(BoosterType type, std::uint32_t amount);

    BoostersCache& _container;
    SlotsSave& _slots;
    BoosterItemState _state;
};

} // namespace QuorvexGames::Valdrune
