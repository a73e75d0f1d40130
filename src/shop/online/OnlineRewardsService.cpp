#include "shop/online/OnlineRewardsService.h"

#include "data/DataManagerFiles.h"
#include "engine/storage/DefineAsset.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "shop/online/ConfigOnlineRewards.h"
#include "shop/online/OnlineRewardsViewModel.h"
#include "ui/widgets/RewardAttractionView.h"
#include "ui/windows/UIManager.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigOnlineRewards)

namespace QuorvexGames::Valdrune {

namespace {
constexpr ModuleFile<OnlineRewardsData> OnlineRewardsFile{"online_rewards_data.json"};
/// Seconds played between two saves besides those at `Home` and focus loss, so that a killed game loses no more of
/// its time online. The items take minutes; every frame would rewrite and sync the file sixty times a second.
constexpr int SavingInterval = 10;
} // namespace

OnlineRewardsService::OnlineRewardsService(UIManager& uiManager, DataManager& dataManager,
                                           std::function<BigInteger()> partPrice,
                                           Common::Analytics::IAnalytics& analytics, OnlineRewardsViewModel& viewModel,
                                           const ConfigOnlineRewards& config, RewardAttractionPool& attractionViews)
    : _uiManager(uiManager),
      _dataManager(dataManager),
      _partPrice(std::move(partPrice)),
      _analytics(analytics),
      _onlineRewardsViewModel(viewModel),
      _configOnlineRewards(config),
      _rewardAttractionViewPool(attractionViews) {}

void OnlineRewardsService::Initialize() {
    OnlineRewardsData& data = _onlineRewardsData;
    data = _dataManager.Read(OnlineRewardsFile).value_or(OnlineRewardsData{.QuitTime = DateTime::Now()});
    const double period = _configOnlineRewards._progressResetDelayInMinutes * 60.0;
    // A clock set back adds nothing and restarts nothing. The stamp stays ahead until the clock passes it, so setting
    // it right again counts no time twice, unless it lies more than a period ahead: then it was taken on a wrong
    // clock, and would hold the period back for longer than its length.
    const double away = TimeSince(data.QuitTime).TotalSeconds();
    data.QuitTime = SaneStamp(data.QuitTime, Period());
    data.TimeToReset = int(std::clamp(std::max(data.TimeToReset, 0) + std::trunc(away), 0.0, period));
    data.Timer = std::clamp(data.Timer, 0, int(period));
    data.ReceivedItems.resize(_configOnlineRewards._onlineRewardsItemsData.size());
    if (data.TimeToReset >= period)
        ResetToDefault();

    _onlineRewardsViewModel.OpenRequested.Subscribe(this, &OnlineRewardsService::OpenOnlineRewardWindow);
    _onlineRewardsViewModel.CloseRequested.Subscribe(
        this, [this] { _uiManager->ActivateOnlyWindow(WindowType::MergeScreen); });
    _onlineRewardsViewModel.OnRewardReceived.Subscribe(this, &OnlineRewardsService::ReceiveReward);
    _uiManager->ReturnedHome.Subscribe(this, &OnlineRewardsService::SaveOnlineRewardsData);
    Run(TimerAsync());
}

void OnlineRewardsService::HandleApplicationFocusChange(bool hasFocus) {
    if (!hasFocus)
        SaveOnlineRewardsData();
}

Task<> OnlineRewardsService::TimerAsync() {
    for (int played = 0;; ++played, ++_onlineRewardsData.Timer, ++_onlineRewardsData.TimeToReset) {
        SetupTimerValue();
        if (played > 0 && played % SavingInterval == 0)
            SaveOnlineRewardsData();
        co_await Delay(1);
    }
}

void OnlineRewardsService::SetupTimerValue() {
    // At the tick that ends the period the view shows it ending, and the next tick the new one.
    const int remaining = _configOnlineRewards._progressResetDelayInMinutes * 60 - _onlineRewardsData.TimeToReset;
    if (remaining <= 0)
        ResetToDefault();
    _onlineRewardsViewModel.SetupTimerValue(_onlineRewardsData.Timer, remaining, _onlineRewardsData.ReceivedItems);
}

void OnlineRewardsService::ResetToDefault() {
    _onlineRewardsData = {.QuitTime = _onlineRewardsData.QuitTime,
                          .ReceivedItems = std::vector<bool>(_onlineRewardsData.ReceivedItems.size())};
}

void OnlineRewardsService::OpenOnlineRewardWindow() {
    _onlineRewardsViewModel.SetupView(_partPrice());
    _uiManager->ToggleWindow(WindowType::OnlineRewards, true);
}

void OnlineRewardsService::ReceiveReward(int itemIndex, Vec3 rewardTargetPosition) {
    const OnlineRewardsItemData& item = _configOnlineRewards._onlineRewardsItemsData.at(itemIndex);
    _onlineRewardsData.ReceivedItems[itemIndex] = true;
    SetupTimerValue();
    _uiManager->AddCurrency(item._moneyType, item.CalculateReward(_partPrice()));
    AnalyticsEventsExtensions::SendOnlineRewardsEvent(_analytics, itemIndex + 1);
    RewardAttractionExtension::Play(_rewardAttractionViewPool, item._moneyType, rewardTargetPosition);
    SaveOnlineRewardsData();
}

TimeSpan OnlineRewardsService::Period() const {
    return TimeSpan::FromMinutes(_configOnlineRewards._progressResetDelayInMinutes);
}

void OnlineRewardsService::SaveOnlineRewardsData() {
    _onlineRewardsData.QuitTime = LaterStamp(_onlineRewardsData.QuitTime, Period());
    _dataManager.Write(OnlineRewardsFile, _onlineRewardsData);
}

} // namespace QuorvexGames::Valdrune
