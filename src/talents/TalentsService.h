#pragma once

#include "core/services/IService.h"
#include "data/rewards/Reward.h"
#include "services/analytics/IAnalytics.h"
#include "talents/TalentsTimer.h"
#include "talents/Traits.h"
namespace QuorvexGames::Valdrune {

class BattlePassManager;
class DataManager;
class GameDataContainer;
class UITabsController;

namespace Talents {

class BaseTalentConfig;
class TalentConfigsContainer;
class TalentsDataContainer;
class TalentsViewModel;

/// Owns the research of every talent: what is open, what is paid for, and what the player's robot gets from it.
class TalentsService final : public IService {
public:
    Event<const TalentData&> TalentResearched;

    TalentsService(DataManager& dataManager, Common::Ads::AdManager& adManager, BattlePassManager& battlePassManager,
                   Common::Analytics::IAnalytics& analytics, const GameDataContainer& gameDataContainer,
                   TalentsViewModel& viewModel, const TalentConfigsContainer& configs, UITabsController& hangarTabs);

    void Initialize() override;
    void HandleApplicationFocusChange(bool hasFocus) override;

    /// The traits of all active talents.
    TraitsComposite GetCurrentAvailableTalents() const;
    int GetActiveTalentsAmount() const;
    /// Those that can be paid for; none while the tab is locked.
    int GetAvailableToResearchTalentsAmount() const;
    bool IsUnlocked() const;
    TalentResearchStatus StatusOf(const BaseTalentConfig& talent) const;
    bool CanPayFor(const BaseTalentConfig& talent) const;
    TalentsViewModel& GetTalentsViewModel() const { return _viewModel; }

    /// The hangar calls both whenever it is entered.
    void SetCurrencyInfo();
    void SetTalentsTabInfo();

private:
    // The three buttons.
    void AddResearchTalent();
    void SkipTalentTimer();
    void ResetTalents();

    void CompleteResearch(TalentData& talentData);
    void OpenTalents();
    void ColorArrows();
    void UnlockTab(const std::vector<Reward>& rewards);
    void ScrollToLastResearched(int tab);

    TalentData& DataOf(const BaseTalentConfig& talent) const;
    const BaseTalentConfig& Selected() const;
    std::vector<const BaseTalentConfig*> TalentsWith(TalentResearchStatus status) const;
    std::uint32_t GetRestorePrice() const;

    DataManager& _dataManager;
    Ref<BattlePassManager> _battlePassManager;
    Common::Analytics::IAnalytics& _analytics;
    const GameDataContainer& _gameDataContainer;
    TalentsViewModel& _viewModel;
    const TalentConfigsContainer& _configs;
    Ref<UITabsController> _hangarTabs;
    TalentsDataContainer& _record;
    TalentsTimer _timer;
};

} // namespace Talents

} // namespace QuorvexGames::Valdrune
