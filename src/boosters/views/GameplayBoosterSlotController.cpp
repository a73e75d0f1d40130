/*
 * Connects a battle button to the booster in its slot. Equip() and UnEquip() both go through
 * SetBooster(), which moves the view's subscriptions from one booster to the next; after that the
 * booster's own events drive the SlotView. CanActivateBooster() only answers whether a use is
 * allowed and starts nothing.
 */
#include "boosters/views/GameplayBoosterSlotController.h"

#include "boosters/BoostersService.h"
#include "boosters/config/ConfigBooster.h"
#include "boosters/effects/Booster.h"
#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "match/GameManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune::Shops {

GameplayBoosterSlotController::GameplayBoosterSlotController(SlotView& slot, BoostersService& service)
    : _slot(slot), _service(service) {
    // Has to come before UnEquip(), which hides the add icon and colours the frame by the slot's
    // type.
    slot.Initialize(BoosterSlotType::Gameplay);
    UnEquip();
}

void GameplayBoosterSlotController::Equip(const ConfigBooster& config) {
    // Connects events only; the icon and the amount are not set here.
    SetBooster(&_service.GetBoosterByType(config._boosterType));
}

void GameplayBoosterSlotController::UnEquip() {
    _slot->UnEquip();
    _slot->Disable();
    SetBooster(nullptr);
}

bool GameplayBoosterSlotController::CanActivateBooster() const {
    const Ref<Robot>& robot = Player::Instance()._robot;
    return GameManager::Instance().IsGameplay && !UIManager::Instance().IsCountdown() && _booster && robot &&
           !robot->IsDead;
}

void GameplayBoosterSlotController::SetBooster(IBooster* booster) {
    SlotView* view = &*_slot;
    // The last booster lets go of the view before the new one is connected. Equipping the same
    // booster twice therefore does not double its handlers.
    if (IBooster* last = std::exchange(_booster, booster).Get())
        for (EventBase* event :
             std::initializer_list<EventBase*>{&last->Started, &last->DurationChanged, &last->Finished,
                                               &last->CooldownStarted, &last->CooldownChanged, &last->ReadyToUse})
            event->Unsubscribe(view);
    if (!booster)
        return;
    booster->Started.Subscribe(view, &SlotView::SetActiveState);
    booster->DurationChanged.Subscribe(view, &SlotView::ShowBoosterDurationInfo);
    booster->Finished.Subscribe(view, &SlotView::SetInactiveState);
    booster->CooldownStarted.Subscribe(view, &SlotView::InitSlider);
    booster->CooldownChanged.Subscribe(view, &SlotView::FillCooldownSlider);
    booster->ReadyToUse.Subscribe(view, &SlotView::Enable);
    booster->ReadyToUse.Subscribe(view, &SlotView::PlayReadyToUseParticle);
}

} // namespace QuorvexGames::Valdrune::Shops
