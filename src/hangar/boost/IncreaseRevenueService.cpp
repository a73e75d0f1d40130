/*
 * Runs a timed ladder of income boosts. Its state is the index of the highest step held, with -1
 * for none, and the seconds left, which all steps share. Requests from the view model lead, once
 * an ad is rewarded or gems are spent, to GainStep, which starts the countdown if none runs,
 * redraws and saves. The countdown ends in ResetLadder. Losing focus saves the state, and
 * regaining it takes off the time that passed meanwhile.
 */
#include "hangar/boost/IncreaseRevenueService.h"

#include "data/DataManagerFiles.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"
#include "hangar/boost/IncreaseRevenueViewModel.h"
#include "services/ads/AdManager.h"
#include "ui/navigation/ConfigNavigationTabs.h"
#include "ui/windows/UIManager.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigIncreaseRevenue)

namespace QuorvexGames::Valdrune {

namespace {
constexpr ModuleFile<IncreaseRevenueData> IncreaseRevenueFile{"increase_revenue_data.json"};
}

// Both tables are indexed later without a check of their own: GetPriceInGems takes size() - 1,
// which wraps around for an empty table.
void ConfigIncreaseRevenue::Validate() const {
    if (IncreaseRevenueValues.empty() || _pricesInGems.empty())
        Fail("the ladder needs a step and a price");
}

IncreaseRevenueService::IncreaseRevenueService(DataManager& dataManager, Common::Ads::AdManager& adManager,
                                               UIManager& uiManager, IncreaseRevenueViewModel& viewModel,
                                               const ConfigIncreaseRevenue& config,
                                               const ConfigNavigationTabs& configNavigationTabs)
    : _dataManager(dataManager),
      _adManager(adManager),
      _uiManager(uiManager),
      _viewModel(viewModel),
      _config(config),
      _configNavigationTabs(configNavigationTabs) {}

void IncreaseRevenueService::Initialize() {
    _viewModel.Initialize(_config.InactiveButtonIconsAlpha, _configNavigationTabs._overlappingWindowsLayerOrder);
    // The steps and their texts must exist before LoadIncreaseRevenueData, since both of its
    // outcomes end in ShowLadder, which reads them by index.
    _viewModel.SetupDefaultView(_config.IncreaseRevenueValues);
    _data = _dataManager.Read(IncreaseRevenueFile).value_or(IncreaseRevenueData{.QuitDateTime = DateTime::Now()});
    LoadIncreaseRevenueData();

    _dataManager.GetTreasury().Changed.Subscribe(this, &IncreaseRevenueService::OnCurrencyChanged);
    _viewModel.StepForAdRequested.Subscribe(this, &IncreaseRevenueService::IncreaseProgressForReward);
    _viewModel.StepForGemsRequested.Subscribe(this, &IncreaseRevenueService::IncreaseProgressForGems);
    _viewModel.OpenRequested.Subscribe(this, &IncreaseRevenueService::OpenIncreaseRevenueWindow);
    _viewModel.CloseRequested.Subscribe(this, &IncreaseRevenueService::CloseIncreaseRevenueWindow);
}

void IncreaseRevenueService::HandleApplicationFocusChange(bool hasFocus) {
    // Acts on changes alone, so a repeated notification neither saves nor loads again. The flag
    // starts as false, so gaining focus without having lost it does nothing.
    const bool wasUnfocused = std::exchange(_isUnfocused, !hasFocus);
    if (hasFocus && wasUnfocused)
        LoadIncreaseRevenueData();
    else if (!hasFocus && !wasUnfocused)
        SaveIncreaseRevenueData();
}

BigInteger IncreaseRevenueService::GetIncreasedMoney(const BigInteger& value) const {
    if (_currentProgressIndex < 0)
        return value;
    // Multiplies before dividing to keep small amounts exact: at 50 percent, 250 becomes 250 +
    // 12500 / 100 = 375.
    return value + value * _config.IncreaseRevenueValues[_currentProgressIndex] / 100;
}

void IncreaseRevenueService::LoadIncreaseRevenueData() {
    // A clock that was set back gives no time.
    const float secondsAway = std::trunc(TimeSince(_data.QuitDateTime).TotalSeconds());
    Log::Info("{0} {1}", _data.CurrentTimer, secondsAway);
    // A missing record has index -1 and is caught first; the second test catches a step that the
    // config no longer has. With 600 seconds saved, 240 away leave 360, while 600 away end the
    // boost.
    if (_data.CurrentIndex < 0 || _data.CurrentIndex >= StepCount() || secondsAway >= _data.CurrentTimer)
        return ResetLadder();
    _currentProgressIndex = _data.CurrentIndex;
    // No longer than a step lasts, whatever the clock did when it was saved.
    _currentTimer = std::min(_data.CurrentTimer - secondsAway, float(_config.GetTimerInSeconds()));
    StartCountdown();
    ShowLadder();
}

// Index, stamp and timer are written together, because loading subtracts the time since the stamp
// from this very timer.
void IncreaseRevenueService::SaveIncreaseRevenueData() {
    // The stamp never moves backwards, so a clock set back and right again ends no boost early; but it lies no further
    // ahead than a step lasts.
    _data = {_currentProgressIndex, LaterStamp(_data.QuitDateTime, TimeSpan::FromSeconds(_config.GetTimerInSeconds())),
             _currentTimer};
    _dataManager.Write(IncreaseRevenueFile, _data);
}

// The placement names the step at the time of the request, but GainStep reads the index when the
// reward arrives. If the boost ends in between, the reward gives the first step.
void IncreaseRevenueService::IncreaseProgressForReward() {
    _adManager.ShowRewarded(
        fmt::format("{0}_{1}", _config.AdPlacement, _config.IncreaseRevenueValues.at(_currentProgressIndex + 1)),
        [self = Ref(this)] {
            self->GainStep();
            self->_viewModel.SetDelayForIncreaseForRwButton(float(self->_config.DelayBetweenAds));
        },
        [] { Log::Info("Increase Revenue is cancelled"); });
}

void IncreaseRevenueService::IncreaseProgressForGems() {
    if (_dataManager.GetTreasury().TrySpend(MoneyType::Gems, _config.GetPriceInGems(_currentProgressIndex + 1)))
        GainStep();
}

void IncreaseRevenueService::GainStep() {
    // The cap keeps the index inside the table.
    _currentProgressIndex = std::min(_currentProgressIndex + 1, StepCount() - 1);
    // Has to precede StartCountdown, whose loop would end at once on a timer of 0. A later step
    // keeps the time left: with 200 seconds to go, the second step ends in 200 seconds too.
    if (!_countdown.IsRunning())
        _currentTimer = float(_config.GetTimerInSeconds());
    StartCountdown();
    ShowLadder();
    _viewModel.Celebrate(_currentProgressIndex);
    SaveIncreaseRevenueData(); // A step is paid for; a kill before the window closes must not lose it.
}

void IncreaseRevenueService::ResetLadder() {
    // Loading can get here while a countdown from before the loss of focus still runs.
    _countdown.Stop();
    _currentProgressIndex = -1;
    _currentTimer = 0;
    ShowLadder();
}

void IncreaseRevenueService::StartCountdown() {
    // Two loops at once would take two seconds off the timer for each one that passes.
    if (!_countdown.IsRunning())
        _countdown = Run(Countdown());
}

Task<> IncreaseRevenueService::Countdown() {
    // The timer is read afresh after each wait, so time taken off by LoadIncreaseRevenueData
    // counts without a restart of the loop.
    while (_currentTimer > 0) {
        co_await Delay(1);
        _currentTimer -= 1;
        _viewModel.SetupTimerValue(_currentTimer);
    }
    ResetLadder();
}

void IncreaseRevenueService::OpenIncreaseRevenueWindow() {
    _uiManager->ToggleWindow(WindowType::IncreaseRevenue, true);
}

void IncreaseRevenueService::CloseIncreaseRevenueWindow() {
    _viewModel.FadeOut(_config.FadeDuration, [self = Ref(this)] { self->SaveIncreaseRevenueData(); });
}

void IncreaseRevenueService::OnCurrencyChanged(MoneyType type, const BigInteger& amount) {
    // The price is that of the next step, so index -1 asks for the first entry of the table.
    if (type == MoneyType::Gems)
        _viewModel.SetupPriceInGems(_config.GetPriceInGems(_currentProgressIndex + 1), amount);
}

void IncreaseRevenueService::ShowLadder() {
    _viewModel.SetupProgress(_currentProgressIndex);
    _viewModel.SetupTimerValue(_currentTimer);
    // Reprices by hand, because the price changes with the step even when the balance does not.
    OnCurrencyChanged(MoneyType::Gems, _dataManager.GetTreasury().Get(MoneyType::Gems));
}

} // namespace QuorvexGames::Valdrune
