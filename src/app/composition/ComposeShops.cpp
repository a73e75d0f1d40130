/*
 * Builds the shops on one payment service and ties them to their navigation tabs. BindShopModule
 * bundles the shared services, creates the main shop and the boosters shop from that bundle, then
 * lets payments start once the restoration knows both. ConnectShopsToTabs feeds a tab's badge in
 * two ways, when navigation asks and when a shop announces a change. The online rewards are added
 * later, on a return home once the tutorial state allows it.
 */
#include "app/composition/Composition.h"

#include "combat/PoolsService.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "hangar/merge/MergeManager.h"
#include "match/GameManager.h"
#include "platform/OutsideServices.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/BoostersShopController.h"
#include "shop/PurchaseRestoration.h"
#include "shop/ShopController.h"
#include "shop/online/OnlineRewardsService.h"
#include "shop/online/OnlineRewardsView.h"
#include "shop/online/OnlineRewardsViewModel.h"
#include "shop/prices/PaymentService.h"
#include "shop/prices/PriceDecorators.h"
#include "shop/prices/PriceFactory.h"
#include "shop/products/RewardIntroducers.h"
#include "shop/views/ShopView.h"
#include "ui/navigation/NavigationService.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using namespace Shops;
using Common::Analytics::AnalyticsManager;

namespace {

// Handed over as a function and not as a value, so the shops and the online rewards can ask for
// the price of the moment.
BigInteger PartPrice() {
    return MergeManager::Instance().GetCurrentPartPrice();
}

} // namespace

// Nothing is started here: BindShopModule calls Run once the delivery check is in place.
void Composition::CreatePaymentService() {
    _payment = &Create<PaymentService>(Platform::Outside().Store);
}

void Composition::BindShopModule() {
    BattlePassManager& battlePass = BattlePassManager::Instance();
    PaymentService& payment = *_payment;
    const auto& plainPrices = Create<PriceFactory>(payment, Common::Ads::AdManager::Instance(), *_data);
    const ShopServices services{.PartPrice = PartPrice,
                                .Payment = payment,
                                .Data = *_data,
                                .Analytics = AnalyticsManager::Instance(),
                                .Prices = Create<PriceDecoratorFactory>(*_data, plainPrices),
                                .Introducers = Create<RewardIntroducerFactory>(
                                    *_game->PoolsService->RewardAttractionViewByTypePool, *_ui, battlePass),
                                .Ui = _ui};

    auto& itemsView = dynamic_cast<ShopView&>(*_ui->GetWindow(WindowType::Shop));
    _shop = &Create<ShopController>(services, *_config->_productsConfig, itemsView);
    _shop->Initialize();
    _boostersShop = &Create<BoostersShopController>(services, *_shop, *_config->_boostersProductsConfig,
                                                    _ui->GetView<BoostersShopView>());
    _boostersShop->Initialize();

    const auto& restoration =
        Create<PurchaseRestoration>(payment, *_data, battlePass.Claimer(), *_shop, *_boostersShop);
    // Set before Run, so that the payment service already has its delivery check when its
    // initialisation begins.
    payment.IsDelivered = std::bind_front(&PurchaseRestoration::IsDelivered, &restoration);
    payment.Run(Common::Initialization::InitializerExtensions::ForceInitialize(payment));
}

void Composition::ConnectShopsToTabs(NavigationService& navigation) {
    // The inner lambdas copy the tab and wantsBadge, which end with this call, but keep the shop
    // by reference, as the composition owns it.
    const auto connect = [&](WindowType tab, IShop& shop, std::function<bool()> wantsBadge) {
        const auto getNews = [&shop, wantsBadge] {
            const int amount = shop.GetNotificationsAmount();
            // The amount is passed on even where no badge is wanted: with 3 notifications and
            // wantsBadge() false, the news holds false and 3. With 0, wantsBadge is not called.
            return NavigationService::Storefront::News{amount > 0 && wantsBadge(), amount,
                                                       shop.GetCurrentNotificationsInfo()};
        };
        navigation.AddStorefront(tab, {.Open = [&shop] { shop.Open(); }, .GetNews = getNews});
        shop.NotificationChanged.Subscribe(
            &navigation, [&navigation, tab, wantsBadge](int amount, const std::string& info) {
                navigation.SetupNotificationStatus(tab, amount > 0 && wantsBadge(), amount, info);
            });
    };
    connect(WindowType::Shop, *_shop, [] { return true; });
    connect(WindowType::BoostersShop, *_boostersShop, [this] { return _boostersShop->NeedToShowNotif(); });
    // Refreshes the tabs for the window that is current when the reward arrives, not the one that
    // was current at binding.
    _shop->OnRewardReceived.Subscribe(&navigation,
                                      [this, &navigation] { navigation.SetupTabsNotifications(_ui->CurrentWindow()); });
}

void Composition::InitializeServicesAfterBasicTutorial() {
    // SetupServices subscribes this to ReturnedHome, so it can run many times; the lookup makes a
    // run after the registration do nothing.
    if (_data->BaseTutorialState != 1 || ServicesProcessor::Instance().TryGet<OnlineRewardsService>())
        return;
    const ConfigOnlineRewards& config = *_config->_configOnlineRewards;
    Register<OnlineRewardsService>(*_ui, *_data, PartPrice, AnalyticsManager::Instance(),
                                   Create<OnlineRewardsViewModel>(_ui->GetView<OnlineRewardsView>(), config), config,
                                   *_game->PoolsService->RewardAttractionViewByTypePool);
    Log::Info("Services has been initialized after basic tutorial");
}

} // namespace QuorvexGames::Valdrune
