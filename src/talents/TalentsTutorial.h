#pragma once

#include "services/analytics/IAnalytics.h"
#include "ui/tutorial/TutorialDataContainer.h"
#include "ui/tutorial/TutorialElements.h"

namespace QuorvexGames::Valdrune {

class NavigationService;
class UIManager;
class UITabsController;

namespace TalentsTutorialStepExtensions {
/// Whether the tutorial has begun and not ended.
bool IsActive(TalentsTutorialStep step);
} // namespace TalentsTutorialStepExtensions

namespace Talents {

class TalentsService;
struct TalentItemView;

/// Leads the player through the research of the first talent, once.
class TalentsTutorial final : public Object, public ITutorialState {
public:
    static constexpr int TalentsTab = 1; ///< Of the hangar's tabs.

    TalentsTutorial(UIManager& uiManager, NavigationService& navigationService, TalentsService& talentsService,
                    UITabsController& hangarTabs, TutorialDataContainer& tutorialData,
                    Common::Analytics::IAnalytics& analytics);

    bool IsActive() const override { return _isActive; }
    bool HasFinised() const { return _tutorialData.TalentStep() == TalentsTutorialStep::Finished; }
    /// Waits for another time while the first talent cannot be researched.
    void Enter() override;

private:
    Task<> Sequence();
    Task<> OpenHangarTabAsync();
    Task<> SelectTalentAsync();
    Task<> ResearchTalentAsync();
    void Reach(TalentsTutorialStep step, int eventNumber, const std::string& eventName);

    Ref<UIManager> _uiManager;
    NavigationService& _navigationService;
    TalentsService& _talentsService;
    Ref<UITabsController> _hangarTabs;
    TutorialDataContainer& _tutorialData;
    Common::Analytics::IAnalytics& _analytics;
    const TalentItemView& _firstTalent;
    bool _isActive = false;
};

} // namespace Talents

} // namespace QuorvexGames::Valdrune
