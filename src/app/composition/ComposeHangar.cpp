#include "app/composition/Composition.h"

#include "combat/PoolsService.h"
#include "data/DataManager.h"
#include "data/config/MasterConfig.h"
#include "hangar/boost/IncreaseRevenueService.h"
#include "hangar/boost/IncreaseRevenueView.h"
#include "hangar/boost/IncreaseRevenueViewModel.h"
#include "hangar/garage/HangarManager.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/offers/MoneyOfferService.h"
#include "hangar/offers/OffersOnMergeDeckService.h"
#include "hangar/offline/OfflineIncomeService.h"
#include "hangar/skins/ConfigSkin.h"
#include "hangar/skins/SkinItem.h"
#include "match/GameManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using Common::Ads::AdManager;

namespace {

void SendSkinsEvent() {
    const ConfigSkin& skin = HangarManager::Instance().CurrentSkin().Config();
    std::string name = skin._skinId;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    AnalyticsEventsExtensions::SendSkinEquipEvent(Common::Analytics::AnalyticsManager::Instance(), name,
                                                  skin._isSkinForReward ? "for_rw" : "for_bp");
}

} // namespace

void Composition::BindOffers() {
    AdManager& ads = AdManager::Instance();
    MergeManager& merge = MergeManager::Instance();
    RewardAttractionPool& attractions = *_game->PoolsService->RewardAttractionViewByTypePool;

    auto& ladder = Create<IncreaseRevenueViewModel>(_ui->GetView<IncreaseRevenueView>(),
                                                    _ui->GetView<IncreaseRevenueButtonView>());
    auto& boost = Register<IncreaseRevenueService>(*_data, ads, *_ui, ladder, *_config->_configIncreaseRevenue,
                                                   *_config->_configNavigationTabs);
    Register<OfflineIncomeService>(*_data, *_ui, merge, ads, boost, *_config->_configOfflineIncome, attractions,
                                   [this] { return IsTutorialActive(); });
    Register<MoneyOfferService>(ads, *_ui, merge, *_data, *_config->_configMoneyOffer, merge, attractions);

    const ConfigOffersOnMergeDeck& deck = *_config->_configOffersOnMergeDeck;
    Register<OffersOnMergeDeckService>(deck, merge, *_data,
                                       Create<CurrencyOfferController>(deck, *_ui, ads, attractions));
}

void Composition::BindHangar() {
    HangarManager::Instance().Init(*_ui, AdManager::Instance(), *_game);
    _game->OnEquipmentReportDue.Subscribe(this, SendSkinsEvent);
}

} // namespace QuorvexGames::Valdrune
