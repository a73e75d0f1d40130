#pragma once

#include "core/services/IService.h"
#include "data/GameEnums.h"
#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}

namespace QuorvexGames::Valdrune {

class ConfigNavigationTabs;
class DataManager;
class IncreaseRevenueViewModel;
class UIManager;

class ConfigIncreaseRevenue final : public ConfigAsset {
public:
    int _timerValueInMinutes = 0;           ///< Under an hour, since the labels show minutes alone.
    std::vector<int> IncreaseRevenueValues; ///< Percent, for each step.
    std::vector<int> _pricesInGems;
    float InactiveButtonIconsAlpha = 0; ///< Of a price that the player cannot pay.
    float FadeDuration = 0;             ///< Seconds.
    int DelayBetweenAds = 0;            ///< Seconds.
    std::string AdPlacement;            ///< A step's percentage is appended.

    int GetTimerInSeconds() const { return _timerValueInMinutes * 60; }
    /// Steps past the table cost its last price.
    int GetPriceInGems(int index) const { return _pricesInGems[std::min<size_t>(index, _pricesInGems.size() - 1)]; }

    void Validate() const;
    RECORD(ConfigIncreaseRevenue, (), _timerValueInMinutes, IncreaseRevenueValues, _pricesInGems,
           InactiveButtonIconsAlpha, FadeDuration, DelayBetweenAds, AdPlacement)
};

struct IncreaseRevenueData {
    int CurrentIndex = -1;  ///< The highest step held.
    DateTime QuitDateTime;  ///< When it was saved.
    float CurrentTimer = 0; ///< Seconds left at that time.

    RECORD(IncreaseRevenueData, (), CurrentIndex, QuitDateTime, CurrentTimer)
};

/// The ladder of income boosts, climbed by ads or gems. Its first step starts a countdown, which all steps end with.
class IncreaseRevenueService final : public IService {
public:
    IncreaseRevenueService(DataManager& dataManager, Common::Ads::AdManager& adManager, UIManager& uiManager,
                           IncreaseRevenueViewModel& viewModel, const ConfigIncreaseRevenue& config,
                           const ConfigNavigationTabs& configNavigationTabs);

    void Initialize() override;
    void HandleApplicationFocusChange(bool hasFocus) override;
    void Dispose() override { _countdown.Stop(); }

    /// Raised by the percentage of the highest step held; steps do not add up.
    BigInteger GetIncreasedMoney(const BigInteger& value) const;
    /// Seconds left of the boost held, never more than a step lasts; 0 without one.
    float SecondsLeft() const { return _currentProgressIndex < 0 ? 0 : _currentTimer; }

private:
    int StepCount() const { return int(_config.IncreaseRevenueValues.size()); }
    /// Takes the ladder up from the record, less the time since it was saved.
    void LoadIncreaseRevenueData();
    void SaveIncreaseRevenueData();

    void IncreaseProgressForReward();
    void IncreaseProgressForGems();
    void GainStep();
    void ResetLadder();
    void StartCountdown();
    Task<> Countdown();

    void OpenIncreaseRevenueWindow();
    void CloseIncreaseRevenueWindow();
    void OnCurrencyChanged(MoneyType type, const BigInteger& amount);
    void ShowLadder();

    DataManager& _dataManager;
    Common::Ads::AdManager& _adManager;
    Ref<UIManager> _uiManager;
    IncreaseRevenueViewModel& _viewModel;
    const ConfigIncreaseRevenue& _config;
    const ConfigNavigationTabs& _configNavigationTabs;

    IncreaseRevenueData _data;
    int _currentProgressIndex = -1;
    float _currentTimer = 0; ///< Seconds.
    TaskHandle _countdown;
    bool _isUnfocused = false;
};

} // namespace QuorvexGames::Valdrune
