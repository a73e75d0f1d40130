/*
 * Holds the behaviour of three booster views: the inventory tab, the battle buttons and the
 * description bubble. Their parts are wired up by the Build() functions, which have to run first.
 */
#include "boosters/views/BoostersContainerView.h"

#include "boosters/config/ConfigBooster.h"
#include "boosters/views/BoosterItemView.h"
#include "boosters/views/SlotView.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"

namespace QuorvexGames::Valdrune {

BoosterItemView& BoostersContainerView::CreateItem() const {
    return _itemTemplate.Instantiate(&*_boostersAnchor);
}

void BoostersContainerView::ShowInfo(const std::string& name, const std::string& description) {
    _boosterNameLabel->SetText(name);
    _boosterDescriptionLabel->SetText(description);
    _instruction->SetActive(name.empty());
}

void BoostersInGameplayView::OnVisibilityChanged(bool isVisible) {
    // Release() ends a marker's slide and clears the particles, so the next battle does not open
    // with them.
    if (!isVisible)
        for (const Ref<SlotView>& slot : BoosterSlots)
            slot->Release();
}

void BoosterInfoPanel::Show(BoosterItemView& card) {
    if (_currentItem == &card)
        return Hide();
    _currentItem = card;
    _boosterDescriptionText->SetText(card.Config().BonusDescription());
    GetTransform().SetPosition(card._infoAnchor->Position());
    GetObject().SetActive(true);
}

void BoosterInfoPanel::Hide() {
    GetObject().SetActive(false);
    // Forgetting the card lets the next Show() for it open the panel again, where a remembered one
    // would only hide it.
    _currentItem = nullptr;
}

void BoosterInfoPanel::OnUpdate() {
    if (Input::WasPointerPressed())
        Hide();
}

} // namespace QuorvexGames::Valdrune
