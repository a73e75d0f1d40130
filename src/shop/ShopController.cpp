/*
 * Runs the items shop on top of BaseShop: the currency buttons in the header open it at their
 * section, and purchases are reported under an action name. Ads taken here are counted, and that
 * count decides whether ad items still add to the badge.
 */
#include "shop/ShopController.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/canvas/controls/Button.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "shop/views/ShopView.h"
#include "ui/widgets/ScrollRectExtension.h"
#include "ui/windows/CurrencyGroup.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune::Shops {

void ShopController::Initialize() {
    BaseShop::Initialize();
    const CurrencyGroup& header = *_services.Ui->_currencyGroup;
    for (const auto& [button, section] :
         {std::pair{header.CoinsButton, ShopSections::Coins}, std::pair{header.GemsButton, ShopSections::Gems}}) {
        // The section is captured by value, as the loop variable is gone by the time of a click.
        // Open comes first, so the scrolling happens in the window that is shown.
        button->Clicked.Subscribe(this, [this, section] {
            Open();
            ScrollToTargetItems(section);
        });
    }
}

void ShopController::Open() {
    BaseShop::Open();
    EventManager::Instance().Event(Message::Shop);
    _services.Ui->ActivateOnlyWindow(WindowType::Shop);
}

void ShopController::ScrollToTargetItems(ShopSections section) {
    // A section without a heading in this view is skipped. The offset is half the heading's
    // height, so 40 for one of 80.
    if (const RectTransform* heading = _view->GetSection(section))
        ScrollRectExtension::ScrollToTargetOnY(*_view->ScrollRect, *heading, heading->Size().y / 2);
}

// With one free item and two for ads this gives 3 until the first ad is counted in OnPurchased,
// and 1 from then on.
int ShopController::GetNotificationsAmount() {
    const bool countsAds = _services.Data.Get<StoreDataContainer>()->StoreAdViews() == 0;
    return _view->GetActiveItemsAmount(PriceType::Free) + (countsAds ? _view->GetActiveItemsAmount(PriceType::Ads) : 0);
}

void ShopController::OnPurchased(const BaseMarketProduct& product, PriceType type) {
    AnalyticsEventsExtensions::SendStoreEvent(_services.Analytics, GetActionName(product, type));
    if (type == PriceType::Ads) {
        StoreDataContainer& counters = *_services.Data.Get<StoreDataContainer>();
        counters.CountStoreAdView();
        Log::Info("Store ad views: {}", counters.StoreAdViews());
    }
}

std::string ShopController::GetActionName(const BaseMarketProduct& product, PriceType type) const {
    switch (type) {
    case PriceType::Free: return "free_gems";
    case PriceType::InApp: return "buy_hard";
    case PriceType::Currency: return fmt::format("buy_soft_pack{}", GetSoftPackNumber(product));
    case PriceType::Ads: return "rw_gems";
    default: throw std::out_of_range("type");
    }
}

// Numbers start at 1 and rise after each currency item: in the order free, currency, in-app,
// currency, the last one is 2. Items are compared by address, so a copy of a product would give
// -1.
int ShopController::GetSoftPackNumber(const BaseMarketProduct& product) const {
    for (int number = 1; const BaseMarketProduct& item : ShopItemsData) {
        if (&item == &product)
            return number;
        number += item.Price->Type() == PriceType::Currency;
    }
    return -1;
}

} // namespace QuorvexGames::Valdrune::Shops
