/*
 * Shows a BoosterItem on its card and passes taps on the three buttons on as events. Init() hands
 * over the item, which Config() and State() dereference, so it has to come before either of them.
 * From then on the item's events drive the card.
 */
#include "boosters/views/BoosterItemView.h"

#include "boosters/config/ConfigBooster.h"
#include "data/config/ConfigManager.h"
#include "data/rewards/Reward.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "progression/battle_pass/BattlePassFormatter.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"

namespace QuorvexGames::Valdrune {

std::optional<int> BoosterItemView::GetBpStarsAmountBoosterType(BoosterType type) {
    const auto target =
        ConfigManager::Master()._configBattlePassManager->GetTargetOfReward([type](const Reward& reward) {
            return reward._rewardType == RewardType::Booster && reward._boosterType == type;
        });
    // The target is an amount of experience and is converted to stars; a type that the pass does
    // not give yields nullopt, not 0.
    return target ? std::optional(BattlePassFormatter::ConvertExpToStars(*target)) : std::nullopt;
}

void BoosterItemView::OnCreate() {
    _buttonInfo->Clicked.Subscribe(this, [this] { InfoPressed.Raise(); });
    _buttonUse->Clicked.Subscribe(this, [this] { UsePressed.Raise(); });
    _buttonRedirect->Clicked.Subscribe(this, [this] { RedirectPressed.Raise(); });
}

void BoosterItemView::Init(std::unique_ptr<BoosterItem> item) {
    _item = std::move(item);
    _textName->SetText(Config().BonusName());
    _imageIcon->Sprite = Config()._bonusIcon;
    _hiddenIcon->Sprite = _lockedIcon->Sprite = Config()._inactiveIcon;
    // StateChanged reports changes only, so the first state is applied by hand.
    OnStateChanged(State());
    _item->StateChanged.Subscribe(this, &BoosterItemView::OnStateChanged);
    _item->AmountChanged.Subscribe(this, &BoosterItemView::SetAmount);
}

void BoosterItemView::OnStateChanged(BoosterItemState state) {
    using enum BoosterItemState;
    // The scan covers the whole list because a state can own several markers: CurrentlyEquipped
    // has a coloured face and a status strip.
    for (const auto& [markedState, marker] : _boosterStateMarkers)
        marker->SetActive(markedState == state);
    _buttonUse->SetInteractable(state != Empty && state != Locked);

    const bool isRevealed = state != Locked && state != Hidden;
    _details->SetActive(isRevealed);
    _buttonInfo->GetObject().SetActive(isRevealed);
    // Init() sets no amount itself. This fills the label at the start, or later when a hidden card
    // is revealed.
    if (isRevealed)
        SetAmount(_item->Amount());
}

void BoosterItemView::SetAmount(std::uint32_t amount) {
    _textAmount->SetText(std::to_string(amount));
}

} // namespace QuorvexGames::Valdrune
