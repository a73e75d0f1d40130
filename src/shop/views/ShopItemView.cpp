/*
 * Switches what a product's buy button and labels show; the objects themselves are made in Build.
 * One face of the button is on for the current way to pay, and panels such as loading, cooldown
 * and ownership lie over it. The active flags of these objects are the state: IsPurchased and
 * IsActive read them back, so there is no separate copy to keep in step.
 */
#include "shop/views/ShopItemView.h"

#include "core/text/LocalizationExtensions.h"
#include "core/text/StringFormatExtensions.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "shop/prices/IPrice.h"
#include "shop/products/Product.h"

namespace QuorvexGames::Valdrune::Shops {

void ShopItemView::ChangeShopItemStateByProductType(PriceType type) {
    for (const auto& [kind, face] : BuyButton.States)
        face->SetActive(kind == type && !IsPurchased());
}

void ShopItemView::SetShopItemPurchasedState() {
    // Must come first: it makes IsPurchased() true, so the call below hides every face whatever
    // type it is given.
    BuyButton.PurchasedState->SetActive(true);
    ChangeShopItemStateByProductType({});
    for (const auto& panel : {BuyButton.LoadingState, BuyButton.ProcessingState, BuyButton.CooldownState,
                              BuyButton.InsufficientCurrencyState, NotificationPanel})
        panel->SetActive(false);
    BuyButton.Button->SetEnabled(false);
}

bool ShopItemView::IsActive(PriceType type) const {
    // `States.at` throws for a type without a face, such as Combined.
    return !BuyButton.ProcessingState->IsActiveSelf() && !BuyButton.CooldownState->IsActiveSelf() &&
           BuyButton.States.at(type)->IsActiveSelf();
}

void ShopItemView::SetShopItemPrice(const std::string& text) {
    for (const auto& label : BuyButton.PriceLabels)
        label->SetText(text);
}

void ShopItemView::SetupShopItemRewardAmount(std::span<const Reward> rewards) {
    // A grid card has one label, so it shows the first reward alone; a banner has one for each. A
    // reward that has no description and is not a currency counts as 1.
    for (std::size_t i = 0; i < std::min(rewards.size(), _rewardLabels.size()); ++i) {
        const Reward& reward = rewards[i];
        const std::string description = reward.RewardDescription();
        _rewardLabels[i]->SetText(description.empty() ? FormatToK(reward.IsCurrency() ? reward.FullValue() : 1, 2)
                                                      : description);
    }
}

void ShopItemView::SetShopItemBonus(const std::optional<FirstPurchase>& bonus) {
    Log::Info("SetShopItemBonus({}, {})", GetObject().Name, bonus ? bonus->ToString() : "");
    _bonusPanel->SetActive(bonus.has_value());
    if (bonus)
        _bonusLabel->SetText(Localize("shop.bonus", {bonus->ToString()}));
}

void ShopItemView::SetFreeTimer(const IPrice& freePrice) {
    BuyButton.FreeTimerLabel->GetObject().SetActive(freePrice.IsAvailable() == PriceStatus::NotInitialized);
    BuyButton.FreeTimerLabel->SetText(Localize(FreeInLocKey) + " " + freePrice.LocalizedPrice());
}

} // namespace QuorvexGames::Valdrune::Shops
