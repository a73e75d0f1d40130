/*
 * Answers questions about a built shop from its views: the counts go over the current state of the
 * cards on every call, with nothing cached.
 */
#include "shop/views/ShopView.h"

#include "shop/views/ShopItemView.h"

namespace QuorvexGames::Valdrune::Shops {

RectTransform* ShopView::GetSection(ShopSections section) const {
    const auto found = _sections.find(section);
    return found == _sections.end() ? nullptr : found->second.Get();
}

int ShopView::GetItemsWithNotificationAmount() const {
    return int(
        std::ranges::count_if(ShopItemViews, [](const auto& item) { return item->NotificationPanel->IsActiveSelf(); }));
}

int ShopView::GetActiveItemsAmount(PriceType type) const {
    return int(std::ranges::count_if(ShopItemViews, [type](const auto& item) { return item->IsActive(type); }));
}

void BoostersShopView::SetTabNotifications(int tab, bool status) {
    // A false status, or a tab that does not exist, hides all the badges.
    for (int index = 0; const auto& badge : _tabNotifications)
        badge->SetActive(index++ == tab && status);
}

} // namespace QuorvexGames::Valdrune::Shops
