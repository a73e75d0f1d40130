#pragma once

#include "shop/IShop.h"
#include "shop/products/MarketProduct.h"

#include <deque>

namespace QuorvexGames::Common::Analytics {
class IAnalytics;
}

namespace QuorvexGames::Valdrune {
class DataManager;
class UIManager;
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::Shops {

class IPaymentService;
class PriceDecoratorFactory;
class RewardIntroducerFactory;
class ShopView;

/// What both shops work with.
struct ShopServices {
    std::function<BigInteger()> PartPrice; ///< The unit of cash packs.
    IPaymentService& Payment;
    DataManager& Data;
    Common::Analytics::IAnalytics& Analytics;
    const PriceDecoratorFactory& Prices;
    const RewardIntroducerFactory& Introducers;
    Ref<UIManager> Ui;
};

/// Keeps the items of a window in step with their prices, the balances and the history, and runs one purchase at a
/// time.
class BaseShop : public IShop {
public:
    BaseShop(ShopServices services, const ProductsConfig& productsConfig, ShopView& view);
    ~BaseShop() override { StopTasks(); }

    void Initialize() override;
    void Open() override;
    void Close() override;
    int GetNotificationsAmount() override;
    std::string GetCurrentNotificationsInfo() const override;

    /// By its store id; null when this shop does not sell it.
    BaseMarketProduct* GetProduct(const std::string& id);
    /// Marks what was bought for good, and later single items that came with it.
    void TrySetShopItemsPurchasedState();

protected:
    /// `type` is what the price was when the purchase began.
    virtual void OnPurchased(const BaseMarketProduct& product, PriceType type) = 0;
    void OnNotificationChanged(int count) { NotificationChanged.Raise(count, GetCurrentNotificationsInfo()); }

    ShopServices _services;
    Ref<ShopView> _view;
    std::deque<BaseMarketProduct> ShopItemsData;

private:
    static constexpr int ServiceInitializationFrameDelay = 2;

    void Setup(ShopItemView& view, const Product& product);
    void SetShopItemAvailableStatus(const BaseMarketProduct& item, PriceStatus status);
    void UpdateShopItemsEnoughCurrencyState();
    void SetupShopItemInfo(const BaseMarketProduct& item);
    std::vector<Reward> RewardsOf(const BaseMarketProduct& item, PriceType type) const;
    bool LacksCurrency(const BaseMarketProduct& item) const;
    bool IsNonConsumable(const BaseMarketProduct& item) const;
    static std::optional<ShopSections> GetSection(MoneyType currency);

    void TryToProcessPurchase(BaseMarketProduct& item);
    Task<> Purchase(BaseMarketProduct* item);
    Task<> ProcessPurchaseAttemptAsync(BaseMarketProduct* item);
    void ReportPayment(const PriceData& price) const;

    const ProductsConfig& _productsConfig;
    TaskHandle _purchase;
};

} // namespace QuorvexGames::Valdrune::Shops
