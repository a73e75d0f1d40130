/*
 * Puts ad offers on free cells of the merge grid and runs the popup for one that is touched.
 * OffersOnMergeDeckService counts purchases, places an item when the drawn count is reached, and
 * lists what lies where; it writes the list when the app loses focus and reads it back once the
 * grid is built. A touch takes the offer off the list and passes its currency and value to
 * CurrencyOfferController, which holds them through the ad and pays through the view. Initialize
 * subscribes to the grid's events, so it has to run before the grid reports that it is built.
 */
#include "hangar/offers/OffersOnMergeDeckService.h"

#include "data/DataManagerFiles.h"
#include "engine/base/Log.h"
#include "engine/storage/EnumNames.h"
#include "engine/tween/Animator.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/offers/ConfigOffersOnMergeDeck.h"
#include "hangar/offers/OfferOnMergeDeckItem.h"
#include "hangar/offers/OfferViews.h"
#include "services/ads/AdManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {
constexpr ModuleFile<std::vector<OfferOnMergeDeckData>> OffersFile{"offers_on_merge_deck_data.json"};
}

CurrencyOfferController::CurrencyOfferController(const ConfigOffersOnMergeDeck& config, UIManager& uiManager,
                                                 Common::Ads::AdManager& adManager, RewardAttractionPool& attractions)
    : _config(config),
      _uiManager(uiManager),
      _adManager(adManager),
      _attractions(attractions),
      _view(uiManager.Get<OffersOnMergeDeckView>()) {
    _view->Claimed.Subscribe(this, &CurrencyOfferController::ClaimOffer);
    _view->Closed.Subscribe(this, &CurrencyOfferController::CloseWindow);
}

void CurrencyOfferController::Show(MoneyType currency, const BigInteger& value) {
    // Kept in fields because the ad's callback brings no arguments and pays from these.
    _currency = currency;
    _value = value;
    LogStep("Show");
    _view->Setup(currency, value);
    _uiManager->ToggleWindow(WindowType::MoneyAndGemsOffer, true);
}

void CurrencyOfferController::ClaimOffer() {
    LogStep("ClaimOffer");
    _adManager.ShowRewarded(_config.AdPlacement + (_currency == MoneyType::Cash ? "_cash" : "_gems"),
                            [self = Ref(this)] { self->OnWatched(); }, {});
}

void CurrencyOfferController::OnWatched() {
    LogStep("OnWatched");
    _view->PayOut(_attractions, _currency, _value, _config.FadeDuration);
}

void CurrencyOfferController::CloseWindow() {
    LogStep("CloseWindow");
    _uiManager->ActivateOnlyWindow(WindowType::MergeScreen);
}

void CurrencyOfferController::LogStep(std::string_view step) const {
    Log::Info("{0}({1}, {2})", step, EnumName(_currency), _value);
}

OffersOnMergeDeckService::OffersOnMergeDeckService(const ConfigOffersOnMergeDeck& config, MergeManager& mergeManager,
                                                   DataManager& dataManager, CurrencyOfferController& controller)
    : _config(config), _mergeManager(mergeManager), _dataManager(dataManager), _controller(controller) {}

void OffersOnMergeDeckService::Initialize() {
    _mergeManager->OnGridBuilt.Subscribe(this, &OffersOnMergeDeckService::CreateSavedOffers);
    _mergeManager->OnBuyPart.Subscribe(this, &OffersOnMergeDeckService::SpawnOffer);
    _mergeManager->OnMergeDeckOfferTouched.Subscribe(this, &OffersOnMergeDeckService::OpenMoneyAndGemsOfferWindow);
    _targetClicksAmount = _config.GetRandomClicksRange();
}

void OffersOnMergeDeckService::HandleApplicationFocusChange(bool hasFocus) {
    if (!hasFocus)
        SaveOffersData();
}

void OffersOnMergeDeckService::CreateSavedOffers() {
    // Place adds each restored offer to the list again, so without this a second build of the grid
    // would list offers twice.
    _offers.clear();
    const auto& cells = _mergeManager->Cells();
    for (const auto& [index, currency] : _dataManager.Read(OffersFile).value_or(std::vector<OfferOnMergeDeckData>()))
        if (index >= 0 && index < int(cells.size()) && cells[index]->IsFree())
            Place(_config.GetOfferItemByMoneyType(currency), index);
}

void OffersOnMergeDeckService::SaveOffersData() {
    _dataManager.Write(OffersFile, _offers);
}

void OffersOnMergeDeckService::SpawnOffer() {
    // The count goes on while the grid is full: with a target of 3 and no room at the third
    // purchase, the fourth tries again. The check also makes sure that there is a free cell to
    // fetch below.
    if (++_currentClicksAmount < _targetClicksAmount || !_mergeManager->HasFreeCell())
        return;
    const int cellIndex = _mergeManager->GetCellIndex(*_mergeManager->GetFreeCell());
    // The number of spawns is not saved, so each run begins with the first currency in the order.
    Place(_config.GetOfferItemBySpawnsAmount(_spawnsAmount++), cellIndex);
    _currentClicksAmount = 0;
    _targetClicksAmount = _config.GetRandomClicksRange();
}

void OffersOnMergeDeckService::Place(const Template<OfferOnMergeDeckItem>& offer, int cellIndex) {
    MergeGridCell& cell = _mergeManager->GetCellByIndex(cellIndex);
    OfferOnMergeDeckItem& item = offer.Instantiate(&cell.GetTransform());
    cell.InitWithOffer(item);
    item.Animator->SetTrigger("bounce_t");
    // The currency comes from the item itself, so the saved list matches what lies on the cell.
    _offers.push_back({cellIndex, item.MoneyType});
}

void OffersOnMergeDeckService::OpenMoneyAndGemsOfferWindow(MoneyType currency, int cellIndex) {
    // The value is fixed at the touch, not at the spawn, so a cash offer follows the price of a
    // part at that time.
    const BigInteger value = GetOfferValue(currency);
    // Removed before the popup opens, so the next save leaves the offer out, whether it is claimed
    // or refused.
    std::erase_if(_offers, [cellIndex](const OfferOnMergeDeckData& offer) { return offer.CellIndex == cellIndex; });
    _controller.Show(currency, value);
}

BigInteger OffersOnMergeDeckService::GetOfferValue(MoneyType currency) const {
    switch (currency) {
    case MoneyType::Gems: return _config.GetRandomGemsAmount();
    case MoneyType::Cash: return _config.GetOfferMoneyAmountWithMultiplier(_mergeManager->GetCurrentPartPrice());
    default: Fail("No offer for {0}={1}", "currency", EnumName(currency));
    }
}

} // namespace QuorvexGames::Valdrune
