/*
 * Keeps the booster cards and the three views of each slot, in the shop, the merge menu and the
 * battle, in step with two saves: the amounts and the slot selection. Taps mostly change a save,
 * and the save's event then redraws the views. Equipping a card thus comes back through
 * OnSlotSelectionChanged, and a spent booster through OnBoosterBalanceChanged, which empties the
 * slot at zero. UpdateViewStatus follows most taps to refresh highlights, badges and the active
 * amount.
 */
#include "boosters/BoostersContainer.h"

#include "boosters/BoosterManager.h"
#include "boosters/BoostersService.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "boosters/inventory/BoostersCache.h"
#include "boosters/inventory/SlotsSave.h"
#include "boosters/views/BoosterItemView.h"
#include "boosters/views/BoostersContainerView.h"
#include "boosters/views/GameplayBoosterSlotController.h"
#include "boosters/views/SlotView.h"
#include "combat/player/Player.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/config/ConfigHangarManager.h"
#include "data/config/ConfigReferences.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/controls/Button.h"
#include "engine/storage/EnumNames.h"
#include "match/GameManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeelManager.h"
#include "shop/IShop.h"
#include "shop/products/Product.h"

namespace QuorvexGames::Valdrune::Shops {

// The inventory and the slots are reached through _boosterManager, so that member has to be
// declared ahead of them.
BoostersContainer::BoostersContainer(IShop& boostersShop, IShop& itemsShop, BoostersContainerView& containerView,
                                     BoostersInGameplayView& gameplayView)
    : _boostersShop(boostersShop),
      _itemsShop(itemsShop),
      _boostersContainerView(containerView),
      _boostersInGameplayView(gameplayView),
      _boosterManager(BoosterManager::Instance()),
      _inventory(_boosterManager->BoostersSaveDataContainer()),
      _savedSlots(_boosterManager->Slots()) {
    _boosterManager->BoostersContainer = this;
    _inventory.ItemAdded.Subscribe(this, &BoostersContainer::CheckForNewBoosters);
    _inventory.ItemChanged.Subscribe(this, &BoostersContainer::OnBoosterBalanceChanged);
    _savedSlots.SelectionChanged.Subscribe(this, &BoostersContainer::OnSlotSelectionChanged);
    ClearBoosterInfo();

    // Cards and slots both have to exist before the saves are compared below: a type without a
    // card is treated as unknown, and a selection for a slot not yet added would be ignored.
    for (const Asset<ConfigBooster>& booster : _boosterManager->Config()._boosters)
        AddBooster(booster->_boosterType);
    for (int i = 0; i < ConfigHangarManager::Instance()._boosterSlotsAmount; ++i)
        AddSlot(i);

    // The slots and the amounts are two files, and a crash may have written only one of them.
    for (int i = 0; i < std::ssize(_slots); ++i) {
        // A saved type with no boosters left, or with no card, is cleared from its slot. A valid
        // one is passed to the handler by hand, because nothing has changed in the save that would
        // raise the event. The loop also covers locked slots, so TypeAt has to accept an index
        // beyond the saved ones.
        const BoosterType type = _savedSlots.TypeAt(i);
        if (type != BoosterType::None && (_inventory.GetAmount(type) == 0 || !GetBoosterItem(type)))
            _savedSlots.Select(i, BoosterType::None);
        else if (type != BoosterType::None)
            OnSlotSelectionChanged(i, type);
    }
    UpdateViewStatus();
}

BoostersContainer::~BoostersContainer() = default;

void BoostersContainer::AddBooster(BoosterType type) {
    BoosterItemView& card = _boostersContainerView->CreateItem();
    card.GetObject().Name = EnumName(type);
    card.Init(std::make_unique<BoosterItem>(_boosterManager->Config().Get(type), _inventory, _savedSlots));
    // The handlers hold the card by reference, so it must live as long as they can be called.
    card.UsePressed.Subscribe(this, [this, &card] { BoosterItemPressed(card); });
    card.InfoPressed.Subscribe(this, [this, &card] { ShowBoosterInfo(card); });
    card.RedirectPressed.Subscribe(this, &BoostersContainer::Redirect);
    _boosterItems[type] = card;
}

void BoostersContainer::AddSlot(int index) {
    // The battle screen's slots are already built, unlike the two views created below, so the
    // configuration must not ask for more slots than that screen has.
    SlotView& button = *_boostersInGameplayView->BoosterSlots.at(index);
    const Slot& slot = _slots.emplace_back(
        CreateSlotView(*_boostersContainerView->SlotsAnchor, index, BoosterSlotType::Shop),
        CreateSlotView(*_boostersContainerView->SlotInMergeAnchor, index, BoosterSlotType::MergeMenu),
        std::make_unique<GameplayBoosterSlotController>(button, _boosterManager->BoostersService()));
    // The handlers capture the index and not `slot`, because adding the next slot may move the
    // elements of _slots.
    slot.InShop->GetButton().Clicked.Subscribe(this, [this, index] { BoosterSlotPressed(index); });
    slot.InMergeMenu->GetButton().Clicked.Subscribe(this, [this] { _boostersShop.Open(); });
    button.GetButton().Clicked.Subscribe(this, [this, index] { ActivateBoosterInMatch(index); });

    // Slots beyond the saved ones have not been bought yet. With two saved, index 2 is shown
    // locked in the shop and hidden in the merge menu.
    if (index >= std::ssize(_savedSlots.Types())) {
        slot.InShop->Lock();
        slot.InMergeMenu->GetObject().SetActive(false);
    }
}

SlotView& BoostersContainer::CreateSlotView(Transform& parent, int index, BoosterSlotType type) const {
    SlotView& view = ConfigReferences::Instance()._boosterSlotTemplate.Instantiate(&parent);
    view.GetObject().Name = fmt::format("Slot{}", index + 1);
    view.Initialize(type);
    // The view starts out empty; a saved booster is put in only after the saves have been
    // compared.
    view.UnEquip();
    return view;
}

BoosterItemView* BoostersContainer::GetBoosterItem(BoosterType type) const {
    // An unknown type answers null and adds no entry; the constructor relies on this to spot saved
    // types that have no card.
    const auto found = _boosterItems.find(type);
    return found == _boosterItems.end() ? nullptr : found->second.Get();
}

int BoostersContainer::CheckForNewBoosters() {
    int amount = 0;
    for (const auto& [type, card] : _boosterItems) {
        // New means owned but not yet shown. Equipping the booster marks it as shown, which takes
        // the badge away at the next check.
        const bool isNew = _inventory.IsUnlocked(type) && !_inventory.WasShown(type);
        card->SetNewNotification(isNew);
        amount += isNew;
    }
    return amount;
}

void BoostersContainer::UpdateViewStatus() {
    FindAvailableSlot();
    CheckForNewBoosters();
    GameManager::Instance().GameDataContainer->SetBoostersAmount(GetCurrentActiveBoostersAmount());
}

void BoostersContainer::FindAvailableSlot() {
    // With every slot taken the optional is empty and equals no index, so all highlights go out.
    // If it holds 1, only the slot at index 1 lights up.
    const std::optional<int> available = _savedSlots.GetIndex(BoosterType::None);
    for (int i = 0; i < std::ssize(_slots); ++i) {
        _slots[i].InShop->SetHighlightState(i == available);
        _slots[i].InMergeMenu->SetHighlightState(i == available);
    }
}

void BoostersContainer::ClearBoosterInfo() {
    _boostersContainerView->ShowInfo({}, {});
}

std::vector<SlotView*> BoostersContainer::GetActiveBoosterSlotsInGameplay() const {
    std::vector<SlotView*> active;
    // Slot order is kept, so the first entry, which the in-match tutorial uses, is the lowest slot
    // that has boosters.
    for (int i = 0; i < std::ssize(_slots); ++i)
        if (_inventory.GetAmount(_savedSlots.TypeAt(i)) > 0)
            active.push_back(&_slots[i].InGameplay->View());
    return active;
}

void BoostersContainer::BoosterItemPressed(BoosterItemView& card) {
    FeelManager::Instance().Play(FeelEvent::ButtonPressed, *card._scaleShaker);
    const BoosterType type = card.Config()._boosterType;
    // A second tap on an equipped card takes it out again. A card in any other state shows its
    // info, if it is neither locked nor hidden, and is equipped only when its state allows it.
    if (card.State() == BoosterItemState::CurrentlyEquipped) {
        ClearBoosterInfo();
        _savedSlots.Unequip(type);
    } else {
        ShowBoosterInfo(card);
        if (card.State() == BoosterItemState::CanEquip)
            _savedSlots.Equip(type);
    }
    UpdateViewStatus();
}

void BoostersContainer::ShowBoosterInfo(const BoosterItemView& card) {
    if (card.State() != BoosterItemState::Locked && card.State() != BoosterItemState::Hidden)
        _boostersContainerView->ShowInfo(card.Config().BonusName(), card.Config().BonusDescription());
}

void BoostersContainer::BoosterSlotPressed(int index) {
    // A locked slot leads to its purchase, a filled one is emptied, and an empty one changes
    // nothing in the save.
    if (_slots[index].InShop->IsLocked())
        OnLockedSlotPressed(_slots[index]);
    else if (const BoosterType type = _savedSlots.TypeAt(index); type != BoosterType::None)
        _savedSlots.Unequip(type);
    // Runs after either branch, so a slot just bought or emptied can be highlighted as available.
    UpdateViewStatus();
    ClearBoosterInfo();
}

void BoostersContainer::OnLockedSlotPressed(const Slot& slot) {
    DataManager& data = DataManager::Instance();
    // TrySpend checks and pays in one call, so everything in this branch happens only once the
    // gems are gone.
    if (data.GetTreasury().TrySpend(MoneyType::Gems, ConfigHangarManager::Instance()._lastBoosterSlotUnlockPrice)) {
        slot.InShop->Unlock();
        slot.InShop->PlayUnlockParticle();
        slot.InMergeMenu->GetObject().SetActive(true);
        _savedSlots.Unlock();
        AnalyticsEventsExtensions::SendBuyBoosterSlotEvent(Common::Analytics::AnalyticsManager::Instance());
    } else if (data.BoostersTutorialState.Get() >= BoostersTutorialStep::WindowClosed) {
        // Without enough gems the player is taken to where they are sold, but only once the
        // tutorial has reached WindowClosed. Before that, the tap opens nothing.
        _itemsShop.Open();
        _itemsShop.ScrollToTargetItems(ShopSections::Gems);
    }
}

void BoostersContainer::Redirect() {
    _itemsShop.Open();
    _itemsShop.ScrollToTargetItems(ShopSections::Offers);
}

void BoostersContainer::ActivateBoosterInMatch(int index) {
    GameplayBoosterSlotController& button = *_slots[index].InGameplay;
    if (!button.CanActivateBooster())
        return;
    // The type has to be read before the spending. With one booster left, Spend brings the amount
    // to 0, the balance handler unequips the type, and the slot would then answer None. UseBooster
    // therefore gets this copy.
    const BoosterType type = _savedSlots.TypeAt(index);
    Log::Info("{}.ActivateBoosterInMatch({})", button.View().GetObject().Name, EnumName(type));
    // Disabled before anything is spent, so that a quick second tap does not use another booster.
    button.View().SetInteractableStatus(false);
    button.View().PlayUseFeedback();
    _inventory.Spend(type, 1); // The last one empties the slot before it takes effect.
    UpdateViewStatus();
    _boosterManager->BoostersService().UseBooster(*Player::Instance()._robot, type);
}

void BoostersContainer::OnSlotSelectionChanged(int index, BoosterType type) {
    // The save can hold more slots than the configuration has views for; the extra ones have
    // nothing to draw.
    if (index >= std::ssize(_slots))
        return;
    const Slot& slot = _slots[index];
    // Emptying a slot leaves the shown flag alone, so a booster taken out does not become new
    // again.
    if (type == BoosterType::None) {
        slot.InShop->UnEquip();
        slot.InMergeMenu->UnEquip();
        return slot.InGameplay->UnEquip();
    }

    const ConfigBooster& config = _boosterManager->Config().Get(type);
    const Sprite& background =
        ConfigHangarManager::Instance().GetBoosterBackgroundSpriteByType(config._boosterActionType);
    // All three views get the same icon, background and amount. The battle slot's controller also
    // needs the configuration itself, which it is given after the loop.
    for (SlotView* view : {&*slot.InShop, &*slot.InMergeMenu, &slot.InGameplay->View()}) {
        view->Equip(config._bonusIcon, background);
        view->SetAmount(_inventory.GetAmount(type));
    }
    slot.InGameplay->Equip(config);
    // Must come before the check for new boosters at the end, or the card would keep its badge.
    _inventory.SetShown(type, true);

    const Message state = GameManager::Instance().CurrentGameState;
    // The effect plays at the shop's slot, so it is limited to these two states; in others, such
    // as during a match, the slot fills without it.
    if (state == Message::BoostersShop || state == Message::HangarEnter)
        FeelManager::Instance().Play(FeelEvent::BoosterEquipped, slot.InShop->GetTransform().Position(), 1.0f);
    // A reward may have filled it, with no tap to follow.
    FindAvailableSlot();
    CheckForNewBoosters();
}

void BoostersContainer::OnBoosterBalanceChanged(BoosterType type, std::uint32_t amount) {
    // Unequipping raises the selection event, which clears the views, so no zero has to be drawn
    // here.
    if (amount == 0)
        return _savedSlots.Unequip(type);
    // A booster that sits in no slot has no amount to update here. The optional is tested for a
    // value first, so index 0 passes, and then against the slots that have views.
    if (const auto index = _savedSlots.GetIndex(type); index && *index < std::ssize(_slots)) {
        const Slot& slot = _slots[*index];
        for (SlotView* view : {&*slot.InShop, &*slot.InMergeMenu, &slot.InGameplay->View()})
            view->SetAmount(amount);
    }
}

} // namespace QuorvexGames::Valdrune::Shops
