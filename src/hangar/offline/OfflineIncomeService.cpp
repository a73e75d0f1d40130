#include "hangar/offline/OfflineIncomeService.h"

#include "core/text/LocalizationExtensions.h"
#include "core/text/StringFormatExtensions.h"
#include "data/DataManagerFiles.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"
#include "engine/storage/DefineAsset.h"
#include "engine/storage/EnumNames.h"
#include "hangar/boost/IncreaseRevenueService.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/offers/OfferViews.h"
#include "services/ads/AdManager.h"
#include "ui/theme/ThemedButton.h"
#include "ui/windows/UIManager.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigOfflineIncome)

namespace QuorvexGames::Valdrune {

namespace {
constexpr ModuleFile<OfflineIncomeData> OfflineIncomeFile{"offline_income_data.json"};
}

void ConfigOfflineIncome::Validate() const {
    if (MaxTime < 1)
        Fail("MaxTime must be 1 at least");
}

OfflineIncomeService::OfflineIncomeService(DataManager& dataManager, UIManager& uiManager, MergeManager& mergeManager,
                                           Common::Ads::AdManager& adManager,
                                           const IncreaseRevenueService& increaseRevenueService,
                                           const ConfigOfflineIncome& config, RewardAttractionPool& attractions,
                                           std::function<bool()> isTutorialActive)
    : _dataManager(dataManager),
      _uiManager(uiManager),
      _mergeManager(mergeManager),
      _adManager(adManager),
      _increaseRevenueService(increaseRevenueService),
      _config(config),
      _attractions(attractions),
      _isTutorialActive(std::move(isTutorialActive)),
      _view(uiManager.Get<OfflineIncomeView>()) {}

void OfflineIncomeService::Initialize() {
    const DateTime saved =
        _dataManager.Read(OfflineIncomeFile).value_or(OfflineIncomeData{DateTime::Now()}).QuitDateTime;
    // A stamp ahead of the clock counts no time; one that would hold the income back for longer than it can pay for
    // was taken on a wrong clock, and is replaced at once.
    _stamp = SaneStamp(saved, Lead());
    if (saved > _stamp)
        _dataManager.Write(OfflineIncomeFile, {_stamp});
    const double minutes = std::nearbyint(float(TimeSince(saved).TotalMinutes())); // Halves go to the even neighbour.
    _minutes = int(std::clamp<double>(minutes, 0, _config.MaxTime));
    if (_config.MinOfflineTimeForDisplay <= float(_minutes))
        _currentStatus = OfflineStatusTypes::Available;
    Log::Info("{0}={1} : {2}", "_currentStatus", EnumName(_currentStatus), _minutes);

    _view->GetRewardButton->Caption->SetText(Localize("offline.multiply", {std::to_string(_config.RewardMultiplier)}));
    _view->GetButton->Clicked.Subscribe(this, &OfflineIncomeService::GetOfflineIncome);
    _view->GetRewardButton->Clicked.Subscribe(this, &OfflineIncomeService::GetOfflineIncomeWithMultiplier);
    _uiManager->ReturnedHome.Subscribe(this, &OfflineIncomeService::SetupOfflineIncomeWindow);
}

TimeSpan OfflineIncomeService::Lead() const {
    return TimeSpan::FromMinutes(_config.MaxTime);
}

void OfflineIncomeService::HandleApplicationFocusChange(bool hasFocus) {
    if (!hasFocus)
        SaveQuitTime();
}

void OfflineIncomeService::SetupOfflineIncomeWindow() {
    if (std::exchange(_currentStatus, OfflineStatusTypes::UnAvailable) == OfflineStatusTypes::UnAvailable)
        return Log::Info("Offline income is unavailable");
    if (_isTutorialActive())
        return Log::Info("Can't show OfflineIncomeView: tutorial is in progress");

    const BigInteger perMinute = _mergeManager->GetCurrentPartPrice() * _config.MaxParts / _config.MaxTime;
    _value = _increaseRevenueService.GetIncreasedMoney(perMinute * _minutes);
    Log::Info("Offline income time: {0}; Offline income value: {1};", _minutes, _value);
    _view->MoneyLabel->SetText(FormatToK(_value));
    _uiManager->ToggleWindow(WindowType::OfflineIncome, true);
}

void OfflineIncomeService::GetOfflineIncomeWithMultiplier() {
    _adManager.ShowRewarded(
        AdPlacement, [self = Ref(this)] { self->Pay(self->_value * self->_config.RewardMultiplier); },
        [] { Log::Info("Offline Income is cancelled"); });
}

void OfflineIncomeService::Pay(const BigInteger& amount) {
    _view->PayOut(_attractions, MoneyType::Cash, amount, _config.FadeOutDuration);
    // A run that is killed never loses the focus, and the next would pay for the same absence again.
    SaveQuitTime();
}

// The stamp never moves backwards, so a clock set back and then forward again pays the same absence once; but it lies
// no further ahead than the longest absence that pays.
void OfflineIncomeService::SaveQuitTime() {
    _stamp = LaterStamp(_stamp, Lead());
    _dataManager.Write(OfflineIncomeFile, {_stamp});
}

} // namespace QuorvexGames::Valdrune
