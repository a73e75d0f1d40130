/*
 * Fills a shop window from the product config and keeps its items in step with their prices, the
 * purchase history and the player's balances. Initialize pairs products with view slots and
 * subscribes to their events; from then on those events update the views. Opening the window works
 * out the reward amounts again, and a tap on a buy button goes on to TryToProcessPurchase. Derived
 * shops extend Initialize and Open by calling these versions first.
 */
#include "shop/BaseShop.h"

#include "core/bus/EventManager.h"
#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/controls/Button.h"
#include "shop/prices/PaymentService.h"
#include "shop/prices/PriceDecorators.h"
#include "shop/views/ShopItemView.h"
#include "shop/views/ShopView.h"

namespace QuorvexGames::Valdrune::Shops {

BaseShop::BaseShop(ShopServices services, const ProductsConfig& productsConfig, ShopView& view)
    : _services(std::move(services)), _view(view), _productsConfig(productsConfig) {}

// Meant to run once, since a second call would subscribe again and append the items a second time.
void BaseShop::Initialize() {
    using Common::Initialization::InitializationStatuses;
    _view->Closed.Subscribe(this, [this] { Close(); });
    _services.Data.GetTreasury().Changed.Subscribe(this, &BaseShop::UpdateShopItemsEnoughCurrencyState);
    _services.Payment.Initializator().StatusChanged.Subscribe(this, [this](InitializationStatuses status) {
        // The purchased marks depend on product types that the payment service reports, so they
        // are set only after it is initialized and two more frames have passed.
        if (status == InitializationStatuses::Initialized)
            Run(After(Frames(ServiceInitializationFrameDelay), [this] { TrySetShopItemsPurchasedState(); }));
    });

    // Products and slots are paired by position: the third distinct product takes slot 2, so the
    // view needs a slot for every distinct product.
    for (std::size_t index = 0; const Product* product : _productsConfig.DistinctItems())
        Setup(*_view->ShopItemViews.at(index++), *product);
    OnNotificationChanged(GetNotificationsAmount());
    UpdateShopItemsEnoughCurrencyState();
}

void BaseShop::Setup(ShopItemView& view, const Product& product) {
    ProductHistory& history = _services.Data.Get<ProductHistoryContainer>()->Get(product._id);
    BaseMarketProduct& item =
        ShopItemsData.emplace_back(product, _services.Prices.GetDecorator(product), history, view);
    IPrice& price = *item.Price;

    // Marks a product that was never bought. If it has a cool-down, SetShopItemAvailableStatus
    // below replaces this with whether it can be taken now.
    view.NotificationPanel->SetActive(product._useNotification && history.PreviousPurchases() == 0);
    view.SetShopItemPrice(price.LocalizedPrice());
    view.SetShopItemBonus(item.Bonus());
    view.ChangeShopItemStateByProductType(price.Type());
    SetShopItemAvailableStatus(item, price.IsAvailable());

    // The handlers hold a reference to the item. That works because appending to a deque leaves
    // its elements where they are; a vector could move them and leave the references dangling.
    history.Changed.Subscribe(this, [&item] { item.View->SetShopItemBonus(item.Bonus()); });
    price.LocalizedPriceChanged.Subscribe(&view, &ShopItemView::SetShopItemPrice);
    price.AvailabilityChanged.Subscribe(this, [this, &item](PriceStatus status) {
        item.View->ChangeShopItemStateByProductType(item.Price->Type());
        SetupShopItemInfo(item); // A combined price may have changed what the item gives.
        SetShopItemAvailableStatus(item, status);
    });
    view.BuyButton.Button->Clicked.Subscribe(this, [this, &item] { TryToProcessPurchase(item); });

    // The timer follows the free price inside a combined one, even while another of its prices is
    // current.
    if (const auto* combined = dynamic_cast<CombinedPriceDecorator*>(&price)) {
        if (IPrice* free = combined->GetInternalPrice(PriceType::Free)) {
            view.SetFreeTimer(*free);
            free->LocalizedPriceChanged.Subscribe(&view, [&view, free] { view.SetFreeTimer(*free); });
        }
    }
}

void BaseShop::SetShopItemAvailableStatus(const BaseMarketProduct& item, PriceStatus status) {
    const BuyButtonView& button = item.View->BuyButton;
    const bool canPay = status == PriceStatus::Initialized;
    button.Button->SetInteractable(canPay);
    button.LoadingState->SetActive(status == PriceStatus::Loading);
    // Without a cool-down, NotInitialized only disables the button: no cool-down state shows, and
    // the notification stays as it was.
    if (item.Meta._coolDown <= 0)
        return;
    button.CooldownState->SetActive(status == PriceStatus::NotInitialized);
    if (item.Meta._useNotification) {
        item.View->NotificationPanel->SetActive(canPay);
        // Announced here only when the item becomes payable; Purchase announces the drop after a
        // tap.
        if (canPay)
            OnNotificationChanged(GetNotificationsAmount());
    }
}

bool BaseShop::LacksCurrency(const BaseMarketProduct& item) const {
    const PriceData& price = item.Meta._price;
    return item.Price->Type() == PriceType::Currency &&
           !_services.Data.GetTreasury().CanSpend(price._currency, price._currencyValue);
}

// Shows the shortage but leaves the button enabled, because a tap can then lead to the section of
// the missing currency.
void BaseShop::UpdateShopItemsEnoughCurrencyState() {
    for (const BaseMarketProduct& item : ShopItemsData)
        item.View->BuyButton.InsufficientCurrencyState->SetActive(LacksCurrency(item));
}

// Converts a copy, so the config keeps its own amounts. The view and the purchase both take their
// rewards from here.
std::vector<Reward> BaseShop::RewardsOf(const BaseMarketProduct& item, PriceType type) const {
    std::vector<Reward> rewards = _productsConfig.GetProductByType(item.Meta, type)._rewards;
    const BigInteger partPrice = _services.PartPrice();
    for (Reward& reward : rewards)
        reward = reward.Reconvert(partPrice);
    return rewards;
}

void BaseShop::SetupShopItemInfo(const BaseMarketProduct& item) {
    item.View->SetupShopItemRewardAmount(RewardsOf(item, item.Price->Type()));
}

// The part price may have changed since the last opening, hence the fresh amounts. Raising 0
// clears the badge.
void BaseShop::Open() {
    for (const BaseMarketProduct& item : ShopItemsData)
        SetupShopItemInfo(item);
    OnNotificationChanged(0);
}

void BaseShop::Close() {
    EventManager::Instance().Event(Message::Home);
}

int BaseShop::GetNotificationsAmount() {
    return _view->GetItemsWithNotificationAmount();
}

std::string BaseShop::GetCurrentNotificationsInfo() const {
    return Localize(FreeLocKey);
}

// Matches the id of the price, whereas the history in Setup is looked up by the product's own id.
BaseMarketProduct* BaseShop::GetProduct(const std::string& id) {
    const auto found = std::ranges::find(ShopItemsData, id, [](const auto& item) { return item.Meta._price._id; });
    return found == ShopItemsData.end() ? nullptr : &*found;
}

bool BaseShop::IsNonConsumable(const BaseMarketProduct& item) const {
    return item.Price->Type() == PriceType::InApp &&
           _services.Payment.GetProductType(item.Meta._price._id) == Platform::ProductType::NonConsumable;
}

// Goes through the items in shop order and only ever adds marks. If a bought pack holds NoAds and
// Gems, a later non-consumable that gives just NoAds is marked too; one placed before the pack is
// not.
void BaseShop::TrySetShopItemsPurchasedState() {
    std::set<RewardType> owned;
    for (const BaseMarketProduct& item : ShopItemsData) {
        if (!IsNonConsumable(item))
            continue;
        const auto& rewards = item.Meta._rewards;
        const bool isBought = item.History.PreviousPurchases() > 0;
        if (isBought || (rewards.size() == 1 && owned.contains(rewards.front()._rewardType)))
            item.View->SetShopItemPurchasedState();
        if (isBought)
            for (const Reward& reward : rewards)
                owned.insert(reward._rewardType);
    }
}

} // namespace QuorvexGames::Valdrune::Shops
