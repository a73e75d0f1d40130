#pragma once

#include "shop/BaseShop.h"

namespace QuorvexGames::Valdrune::Shops {

class BoostersShopView;

/// The boosters shop: the player's boosters on one tab and packs on the other.
class BoostersShopController final : public BaseShop {
public:
    // The inventory tab belongs to the boosters, which the composition connects here.
    std::function<int()> CountNewBoosters = [] { return 0; };
    Event<> Opened;      ///< Once its window shows.
    Event<> TabSwitched; ///< Between inventory and packs.

    BoostersShopController(ShopServices services, IShop& itemsShop, const ProductsConfig& productsConfig,
                           BoostersShopView& view);

    void Initialize() override;
    void Open() override;
    void ScrollToTargetItems(ShopSections section) override;
    int GetNotificationsAmount() override { return GetAvailableItemsAmount() + CountNewBoosters(); }
    /// After a pack for ads has been taken, only a free one earns the tab a badge.
    bool NeedToShowNotif() const;

private:
    void OnPurchased(const BaseMarketProduct& product, PriceType type) override;
    int GetAvailableItemsAmount() const;
    void UpdateTabNotifications(int tab);

    IShop& _itemsShop;
    Ref<BoostersShopView> _boostersShopView;
};

} // namespace QuorvexGames::Valdrune::Shops
