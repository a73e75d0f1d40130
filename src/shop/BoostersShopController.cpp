/*
 * Runs the boosters shop on top of BaseShop: it picks the tab to open, marks the tab that is not
 * open, and reports and counts purchases. Changes of the tab or of the notification count both end
 * in UpdateTabNotifications. Currency sections belong to the items shop, so requests to scroll to
 * one are passed on to it.
 */
#include "shop/BoostersShopController.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "engine/base/Log.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "shop/views/ShopView.h"
#include "ui/widgets/UITabsController.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune::Shops {

namespace {

// A new price type needs a case here. The exception would reach Purchase after the rewards are
// granted, skipping the ad counters and OnRewardReceived.
const char* GetBuyType(PriceType type) {
    switch (type) {
    case PriceType::Free: return "for_free";
    case PriceType::InApp: return "for_money";
    case PriceType::Currency: return "for_gems";
    case PriceType::Ads: return "for_ads";
    default: throw std::out_of_range("type");
    }
}

} // namespace

BoostersShopController::BoostersShopController(ShopServices services, IShop& itemsShop,
                                               const ProductsConfig& productsConfig, BoostersShopView& view)
    : BaseShop(std::move(services), productsConfig, view), _itemsShop(itemsShop), _boostersShopView(view) {}

void BoostersShopController::Initialize() {
    BaseShop::Initialize();
    UITabsController& tabs = *_boostersShopView->TabsController;
    tabs.Init();
    tabs.TabChanged.Subscribe(this, [this](int tab) {
        UpdateTabNotifications(tab);
        TabSwitched.Raise();
    });
    // Subscribed after the base class has raised its first count and after Init, so the handler
    // never asks for the current tab before the tabs are set up.
    NotificationChanged.Subscribe(this, [this, &tabs] { UpdateTabNotifications(tabs.CurrentId()); });
}

// Opened is raised before the tab is chosen, so its listeners still find the previous one. Until
// the tutorial reaches WindowClosed the shop starts on the inventory, afterwards on the packs.
void BoostersShopController::Open() {
    BaseShop::Open();
    EventManager::Instance().Event(Message::BoostersShop);
    _services.Ui->ActivateOnlyWindow(WindowType::BoostersShop);
    Opened.Raise();
    const bool isTaught = _services.Data.BoostersTutorialState.Get() >= BoostersTutorialStep::WindowClosed;
    _boostersShopView->TabsController->SetTab(isTaught ? BoostersShopView::PacksTab : BoostersShopView::InventoryTab);
}

void BoostersShopController::ScrollToTargetItems(ShopSections section) {
    _itemsShop.Open();
    _itemsShop.ScrollToTargetItems(section);
}

int BoostersShopController::GetAvailableItemsAmount() const {
    return _view->GetActiveItemsAmount(PriceType::Ads) + _view->GetActiveItemsAmount(PriceType::Free);
}

// The stored flag becomes true when a pack is taken for ads and false when one is taken for free.
// With no free pack active, the badge is therefore off after an ad and on again after the next
// free pack.
bool BoostersShopController::NeedToShowNotif() const {
    return _view->GetActiveItemsAmount(PriceType::Free) > 0 ||
           !_services.Data.Get<StoreDataContainer>()->FirstNotifAfterFreeShown();
}

// Updates just the tab that is not open: on the inventory tab the packs get a badge if any is free
// or for ads, on the packs tab the inventory gets one if there are new boosters.
void BoostersShopController::UpdateTabNotifications(int tab) {
    if (tab == BoostersShopView::InventoryTab)
        _boostersShopView->SetTabNotifications(BoostersShopView::PacksTab, GetAvailableItemsAmount() > 0);
    else
        _boostersShopView->SetTabNotifications(BoostersShopView::InventoryTab, CountNewBoosters() > 0);
}

void BoostersShopController::OnPurchased(const BaseMarketProduct& product, PriceType type) {
    // The suffix tells apart the ways to get one pack: an id "pack" is sent as "pack_free",
    // "pack_rw" or, when paid for, plain "pack".
    const char* suffix = type == PriceType::Free ? "_free" : type == PriceType::Ads ? "_rw" : "";
    AnalyticsEventsExtensions::SendBuyBoosterEvent(_services.Analytics, product.Meta._id + suffix, GetBuyType(type),
                                                   _services.Data.Get<GameDataContainer>()->BattlePassLevel());
    StoreDataContainer& counters = *_services.Data.Get<StoreDataContainer>();
    if (type == PriceType::Ads) {
        counters.CountBoosterStoreAdView();
        counters.SetFirstNotifAfterFreeShown(true);
        Log::Info("Booster shop ad views: {}", counters.BoosterStoreAdViews());
    } else if (type == PriceType::Free) {
        counters.SetFirstNotifAfterFreeShown(false);
        Log::Info("First notif after free shown: {}", false);
    }
}

} // namespace QuorvexGames::Valdrune::Shops
