#pragma once

#include "data/rewards/Reward.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "shop/prices/PriceData.h"

#include <map>

namespace QuorvexGames::Valdrune {
class ScaleShaker;
}

namespace QuorvexGames::Valdrune::Shops {

class IPrice;
struct FirstPurchase;
struct Product;

/// A button with a face for each way of paying, and panels that cover it.
struct BuyButtonView {
    Ref<Engine::Button> Button;
    std::map<PriceType, Ref<GameObject>> States;
    Ref<GameObject> ProcessingState, LoadingState, CooldownState, InsufficientCurrencyState, PurchasedState;
    Ref<Valdrune::ScaleShaker> ScaleShaker;
    std::vector<Ref<Label>> PriceLabels;
    Ref<Label> FreeTimerLabel; ///< The time until a combined price is free again.
};

class ShopItemView final : public Component {
public:
    BuyButtonView BuyButton;
    Ref<GameObject> NotificationPanel;

    /// A card for a grid, or with `isWide` a banner that lists every reward.
    static ShopItemView& Build(GameObject& root, const Product& product, bool isWide);

    void ChangeShopItemStateByProductType(PriceType type);
    /// For good: it is owned.
    void SetShopItemPurchasedState();
    bool IsPurchased() const { return BuyButton.PurchasedState->IsActiveSelf(); }
    /// Whether it can be had in that way now.
    bool IsActive(PriceType type) const;

    void SetShopItemPrice(const std::string& text);
    void SetupShopItemRewardAmount(std::span<const Reward> rewards);
    void SetShopItemBonus(const std::optional<FirstPurchase>& bonus);
    void SetFreeTimer(const IPrice& freePrice);

private:
    Ref<GameObject> _bonusPanel;
    Ref<Label> _bonusLabel;
    std::vector<Ref<Label>> _rewardLabels;
};

} // namespace QuorvexGames::Valdrune::Shops
