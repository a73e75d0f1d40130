#pragma once

#include "ui/windows/Window.h"

#include <map>

namespace QuorvexGames::Valdrune {
class UITabsController;
}

namespace QuorvexGames::Valdrune::Shops {

class ProductsConfig;
class ShopItemView;
enum class PriceType : std::uint16_t;
enum class ShopSections : std::uint8_t;

class ShopView : public Window {
public:
    std::vector<Ref<ShopItemView>> ShopItemViews; ///< One for each of the shop's distinct products, in their order.
    Ref<ScrollView> ScrollRect;

    using Window::Window;
    static ShopView& Build(GameObject& root, const ProductsConfig& products);

    /// Null for a section that it does not have.
    RectTransform* GetSection(ShopSections section) const;
    int GetItemsWithNotificationAmount() const;
    int GetActiveItemsAmount(PriceType type) const;

private:
    std::map<ShopSections, Ref<RectTransform>> _sections;
};

/// The player's boosters on the first tab, and the packs on the second.
class BoostersShopView final : public ShopView {
public:
    static constexpr int InventoryTab = 0, PacksTab = 1;

    Ref<UITabsController> TabsController;
    Ref<Button> CloseButton;
    Ref<RectTransform> InventoryPlace; ///< The first tab's content, for the boosters to fill.

    BoostersShopView() : ShopView(WindowType::BoostersShop) {}
    static BoostersShopView& Build(GameObject& root, const ProductsConfig& products);

    /// Hides the badge of every other tab.
    void SetTabNotifications(int tab, bool status);

private:
    std::vector<Ref<GameObject>> _tabNotifications;
};

} // namespace QuorvexGames::Valdrune::Shops
