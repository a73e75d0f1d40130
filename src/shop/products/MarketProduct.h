#pragma once

#include "shop/prices/IPrice.h"
#include "shop/products/Product.h"
#include "shop/products/ProductHistory.h"

namespace QuorvexGames::Valdrune::Shops {

class ShopItemView;

/// A product on sale: with its price, its history and the view that shows it.
struct BaseMarketProduct {
    const Product& Meta;
    PricePtr Price;
    ProductHistory& History;
    Ref<ShopItemView> View;

    /// What the next purchase gets on top.
    std::optional<FirstPurchase> Bonus() const { return Meta.GetBonus(History.PreviousPurchases()); }

    /// These rewards with that bonus.
    std::vector<Reward> WithBonus(std::vector<Reward> rewards) const {
        if (const auto bonus = Bonus())
            for (Reward& reward : rewards)
                reward = bonus->Apply(reward);
        return rewards;
    }
};

} // namespace QuorvexGames::Valdrune::Shops
