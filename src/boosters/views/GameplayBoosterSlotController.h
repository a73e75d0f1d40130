#pragma once

#include "boosters/views/SlotView.h"

namespace QuorvexGames::Valdrune {
class BoostersService;
class ConfigBooster;
class IBooster;
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::Shops {

/// Has a battle button follow the booster in its slot through duration and cooldown.
class GameplayBoosterSlotController final {
public:
    GameplayBoosterSlotController(SlotView& slot, BoostersService& service);

    SlotView& View() const { return *_slot; }
    void Equip(const ConfigBooster& config);
    void UnEquip();
    /// Only in play, and while the player's robot lives.
    bool CanActivateBooster() const;

private:
    void SetBooster(IBooster* booster);

    Ref<SlotView> _slot;
    BoostersService& _service;
    Ref<IBooster> _booster; ///< None while the slot is empty.
};

} // namespace QuorvexGames::Valdrune::Shops
