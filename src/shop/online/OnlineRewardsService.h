#pragma once

#include "core/pools/IPool.h"
#include "core/services/IService.h"
#include "data/GameEnums.h"
#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "services/analytics/IAnalytics.h"

namespace QuorvexGames::Valdrune {

class ConfigOnlineRewards;
class DataManager;
class OnlineRewardsViewModel;
class RewardAttractionView;
class UIManager;

struct OnlineRewardsData {
    int Timer = 0;       ///< Seconds played in this period.
    int TimeToReset = 0; ///< Seconds of the period that have passed, with those between runs.
    DateTime QuitTime;   ///< Of the last save. It never moves backwards, and lies at most a period ahead of the clock.
    std::vector<bool> ReceivedItems;

    RECORD(OnlineRewardsData, (), Timer, TimeToReset, QuitTime, ReceivedItems)
};

/// Pays for time spent in the game, afresh in each period.
class OnlineRewardsService final : public IService {
public:
    OnlineRewardsService(UIManager& uiManager, DataManager& dataManager, std::function<BigInteger()> partPrice,
                         Common::Analytics::IAnalytics& analytics, OnlineRewardsViewModel& viewModel,
                         const ConfigOnlineRewards& config,
                         ICompositePool<MoneyType, RewardAttractionView>& attractionViews);

    void Initialize() override;
    void HandleApplicationFocusChange(bool hasFocus) override;

    const OnlineRewardsData& Data() const { return _onlineRewardsData; }

private:
    TimeSpan Period() const;
    Task<> TimerAsync();
    void SetupTimerValue();
    void ResetToDefault();
    void OpenOnlineRewardWindow();
    void ReceiveReward(int itemIndex, Vec3 rewardTargetPosition);
    void SaveOnlineRewardsData();

    Ref<UIManager> _uiManager;
    DataManager& _dataManager;
    std::function<BigInteger()> _partPrice;
    Common::Analytics::IAnalytics& _analytics;
    OnlineRewardsViewModel& _onlineRewardsViewModel;
    const ConfigOnlineRewards& _configOnlineRewards;
    ICompositePool<MoneyType, RewardAttractionView>& _rewardAttractionViewPool;
    OnlineRewardsData _onlineRewardsData;
};

} // namespace QuorvexGames::Valdrune
