/*
 * Carries one purchase from the tap to the granted rewards. TryToProcessPurchase turns away taps
 * that can't be paid for or that come during another purchase, Purchase locks and restores the
 * button, and ProcessPurchaseAttemptAsync pays, grants and reports. The derived shop adds its own
 * bookkeeping through OnPurchased.
 */
#include "shop/BaseShop.h"

#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "engine/base/Log.h"
#include "engine/storage/EnumNames.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/feedback/FeedbackPlayer.h"
#include "shop/prices/PaymentService.h"
#include "shop/products/RewardIntroducers.h"
#include "shop/views/ShopItemView.h"

namespace QuorvexGames::Valdrune::Shops {

std::optional<ShopSections> BaseShop::GetSection(MoneyType currency) {
    if (currency == MoneyType::Cash || currency == MoneyType::Gems)
        return currency == MoneyType::Cash ? ShopSections::Coins : ShopSections::Gems;
    Log::Warning("Can't deduce section for {}={}", "currency", EnumName(currency));
    return std::nullopt;
}

void BaseShop::TryToProcessPurchase(BaseMarketProduct& item) {
    if (LacksCurrency(item)) {
        // Before this tutorial step a shortage is only logged, and the player stays in the window.
        if (_services.Data.BoostersTutorialState.Get() >= BoostersTutorialStep::WindowClosed)
            if (const auto section = GetSection(item.Meta._price._currency))
                ScrollToTargetItems(*section);
        Log::Info("<color=yellow>Not Enough Currency</color>");
    } else if (!_purchase.IsRunning()) {
        _purchase = Run(Purchase(&item));
    }
}

// The button is restored after the catch block, so it comes back after a failed or throwing
// payment as well.
Task<> BaseShop::Purchase(BaseMarketProduct* item) {
    const BuyButtonView& button = item->View->BuyButton;
    button.ScaleShaker->Play();
    SetShopItemAvailableStatus(*item, PriceStatus::NotInitialized);
    button.ProcessingState->SetActive(true);
    item->View->NotificationPanel->SetActive(false);
    OnNotificationChanged(GetNotificationsAmount());

    try {
        co_await ProcessPurchaseAttemptAsync(item);
    } catch (...) {
        Log::CurrentException();
    }
    button.ProcessingState->SetActive(false);
    SetShopItemAvailableStatus(*item, item->Price->IsAvailable());
    // Keeps the task running one frame longer, so a tap in the frame that unlocks the button
    // starts nothing.
    co_await NextFrame();
}

// Nothing waits between the payment and the grant, so that a quit cannot take the one without the other.
Task<> BaseShop::ProcessPurchaseAttemptAsync(BaseMarketProduct* item) {
    // Read before paying, because a combined price may move on to its next type. Read afterwards,
    // a free item could be granted and reported as one for ads.
    const PriceType type = item->Price->Type();
    const PurchaseResult result = co_await item->Price->PayAsync();
    Log::Info("Purchase result: {}", result.IsSuccess());
    if (!result.IsSuccess())
        co_return;

    // The bonus is taken before the purchase is counted, as a change of the history also refreshes
    // the bonus.
    std::vector<Reward> rewards = item->WithBonus(RewardsOf(*item, type));
    item->History.CountPurchase();
    const std::vector<Reward> granted = co_await _services.Introducers.GetIntroducerByProductData(
        std::move(rewards), item->View->GetTransform().Position());

    // Needs the purchase counted above, since the marks go by PreviousPurchases.
    TrySetShopItemsPurchasedState();
    OnPurchased(*item, type);
    if (type == PriceType::InApp)
        ReportPayment(item->Meta._price);
    OnRewardReceived.Raise(granted);
}

void BaseShop::ReportPayment(const PriceData& price) const {
    const GameDataContainer& statistics = *_services.Data.Get<GameDataContainer>();
    AnalyticsEventsExtensions::SendPaymentSucceedEvent(
        _services.Analytics, price._id, _services.Payment.GetProductCurrency(price._id),
        _services.Payment.GetProductPrice(price._id), EnumName(price._inAppType), statistics.PlayedMatches(),
        statistics.GameMode(), statistics.LevelArena(), statistics.BattlePassLevel());
}

} // namespace QuorvexGames::Valdrune::Shops
