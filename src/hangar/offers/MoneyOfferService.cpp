/*
 * Shows the popup that trades an ad for cash, and pays when the ad manager calls back. A request
 * sets the sum and the ad placement, the popup's button starts the ad with that placement, and the
 * callback hands the stored sum to the view. Initialize must run first, as it makes the three
 * subscriptions that drive all this.
 */
#include "hangar/offers/MoneyOfferService.h"

#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "hangar/income/ConfigPrices.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/offers/ConfigMoneyOffer.h"
#include "hangar/offers/OfferViews.h"
#include "services/ads/AdManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

MoneyOfferService::MoneyOfferService(Common::Ads::AdManager& adManager, UIManager& uiManager,
                                     MergeManager& mergeManager, DataManager& dataManager,
                                     const ConfigMoneyOffer& config, IOfferRequester& offerRequester,
                                     RewardAttractionPool& attractions)
    : _adManager(adManager),
      _uiManager(uiManager),
      _mergeManager(mergeManager),
      _dataManager(dataManager),
      _config(config),
      _offerRequester(offerRequester),
      _attractions(attractions),
      _view(uiManager.Get<MoneyOfferView>()) {}

void MoneyOfferService::Initialize() {
    _offerRequester.OfferRequested.Subscribe(this, &MoneyOfferService::ShowOffer);
    _view->GetButton->Clicked.Subscribe(this, &MoneyOfferService::ClaimOffer);
    _view->Closed.Subscribe(this, &MoneyOfferService::CloseOffer);
}

void MoneyOfferService::ShowOffer(const std::string& adPlacement) {
    const BigInteger incomePrice = ConfigIncomeLevels::Instance().GetIncomeData(_dataManager.IncomeLevel + 1).Price;
    // The dearer purchase sets the sum: prices of 300 and 200 with a multiplier of 3 give 900.
    _value = std::max(incomePrice, _mergeManager->GetCurrentPartPrice()) * _config.MoneyOfferMultiplier;
    _adPlacement = adPlacement;
    _view->MoneyLabel->SetText(FormatToK(_value));
    _uiManager->ToggleWindow(WindowType::MoneyOffer, true);
}

void MoneyOfferService::ClaimOffer() {
    // `_value` is read when the callback runs, not when the ad starts. It still matches the label,
    // since ShowOffer sets both together.
    const auto pay = [self = Ref(this)] {
        self->_view->PayOut(self->_attractions, MoneyType::Cash, self->_value, self->_config.FadeOutDuration);
    };
    _adManager.ShowRewarded(_adPlacement, pay, {});
}

void MoneyOfferService::CloseOffer() {
    _uiManager->ActivateOnlyWindow(WindowType::MergeScreen);
}

} // namespace QuorvexGames::Valdrune
