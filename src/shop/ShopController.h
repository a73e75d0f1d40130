#pragma once

#include "shop/BaseShop.h"

namespace QuorvexGames::Valdrune::Shops {

/// The items shop: offers, gems and cash.
class ShopController final : public BaseShop {
public:
    using BaseShop::BaseShop;

    void Initialize() override;
    void Open() override;
    void ScrollToTargetItems(ShopSections section) override;
    /// What is free now, and until the first ad has been watched here also what costs one.
    int GetNotificationsAmount() override;

private:
    void OnPurchased(const BaseMarketProduct& product, PriceType type) override;
    std::string GetActionName(const BaseMarketProduct& product, PriceType type) const;
    int GetSoftPackNumber(const BaseMarketProduct& product) const;
};

} // namespace QuorvexGames::Valdrune::Shops
