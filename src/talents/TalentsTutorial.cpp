/*
 * Walks the player through researching the first talent as one coroutine. Enter decides whether to
 * start, and Sequence awaits the step methods in turn, leaving out the hangar step when that
 * window is already visible. A finished step goes through Reach, which stores it in the tutorial
 * data and sends a numbered analytics event. While Sequence runs, the navigation tabs and the
 * talent list's scrolling are held off, and its last lines restore them.
 */
#include "talents/TalentsTutorial.h"

#include "engine/base/Log.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "services/analytics/TutorialAnalyticsExtensions.h"
#include "talents/TalentsService.h"
#include "talents/TalentsViewModel.h"
#include "ui/navigation/NavigationService.h"
#include "ui/navigation/NavigationView.h"
#include "ui/tutorial/UIHighlightMask.h"
#include "ui/widgets/UITabsController.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

using enum TalentsTutorialStep;

// Compares by enumerator order, so None and Finished are both outside and steps in progress must
// stay declared between them.
bool TalentsTutorialStepExtensions::IsActive(TalentsTutorialStep step) {
    const bool isActive = step > None && step < Finished;
    Log::Info("IsActive: {0} > TalentsTutorialStep.None && {0} < TalentsTutorialStep.Finished = {1}", int(step),
              isActive);
    return isActive;
}

namespace Talents {

namespace {

constexpr WindowType TabType = WindowType::Hangar;

/// Darkens all but `area`, points at `anchor`, and ends at the click of `button`.
Task<> AwaitClick(Button& button, GameObject& area, Transform& anchor) {
    // Both locals live in the coroutine's frame until the wait ends, which keeps the lambdas'
    // references to isClicked valid.
    Object listener;
    bool isClicked = false;
    button.Clicked.Subscribe(&listener, [&] { isClicked = true; });
    co_await UIManagerExtensions::PointAtAsync(RectTransform::Of(area), anchor, [&] { return isClicked; });
}

} // namespace

TalentsTutorial::TalentsTutorial(UIManager& uiManager, NavigationService& navigationService,
                                 TalentsService& talentsService, UITabsController& hangarTabs,
                                 TutorialDataContainer& tutorialData, Common::Analytics::IAnalytics& analytics)
    : _uiManager(uiManager),
      _navigationService(navigationService),
      _talentsService(talentsService),
      _hangarTabs(hangarTabs),
      _tutorialData(tutorialData),
      _analytics(analytics),
      _firstTalent(talentsService.GetTalentsViewModel().GetTalentItems().at(0)) {
    // With ResearchStarted stored, only the wait for the research was left, so no step remains to
    // teach. This sets the step directly and sends no analytics event.
    if (tutorialData.TalentStep() == ResearchStarted)
        tutorialData.SetTalentStep(Finished);
}

void TalentsTutorial::Enter() {
    if (_isActive || HasFinised())
        return;
    const BaseTalentConfig& talent = *_firstTalent._talentConfig;
    // Relies on the order of the statuses: one past CanResearch ends the tutorial unplayed. If
    // neither branch applies, nothing is stored and a later Enter tries again.
    if (_talentsService.StatusOf(talent) > TalentResearchStatus::CanResearch) {
        _tutorialData.SetTalentStep(Finished);
    } else if (_talentsService.IsUnlocked() && _talentsService.CanPayFor(talent)) {
        // Set before the coroutine starts, so that another Enter during the sequence returns at
        // the guard above.
        _isActive = true;
        _tutorialData.SetTalentStep(Started);
        Run(Sequence());
    }
}

Task<> TalentsTutorial::Sequence() {
    _navigationService.SetNavigationTabsActiveStatus(false);
    co_await NextFrame();
    if (!_uiManager->GetWindow(TabType)->IsVisible())
        co_await OpenHangarTabAsync();
    _hangarTabs->SetTab(TalentsTab);

    ScrollView& list = *_talentsService.GetTalentsViewModel().View()._scrollRect;
    // With scrolling off and the position fixed, the item pointed at cannot slide away while its
    // click is awaited.
    list.SetEnabled(false);
    list.SetNormalizedPosition({0, 1});
    co_await SelectTalentAsync();
    co_await ResearchTalentAsync();
    _navigationService.SetNavigationTabsActiveStatus(true);
    list.SetEnabled(true);
    _isActive = false;
}

Task<> TalentsTutorial::OpenHangarTabAsync() {
    // Sequence has just switched the tabs off, so the one the player must click is unlocked and
    // made active again.
    _navigationService.UnlockTabByWindowType(TabType);
    _navigationService.SetNavigationTabActiveStatusByWindowType(TabType, true);
    const NavigationItemView& tab = _navigationService.GetTabDataByWindowType(TabType);
    co_await AwaitClick(*tab.TabButton, tab.GetObject(), *tab.TutorialAnchor);
    Reach(HangarOpened, 17, "open_hangar");
}

Task<> TalentsTutorial::SelectTalentAsync() {
    co_await AwaitClick(*_firstTalent._infoButton, _firstTalent._infoButton->GetObject(),
                        *_firstTalent._tutorialAnchor);
    Reach(TalentSelected, 18, "select_talent");
}

Task<> TalentsTutorial::ResearchTalentAsync() {
    const TalentInfoView& info = _talentsService.GetTalentsViewModel().View()._talentInfoView;
    // The whole panel stays lit so the talent can be read, while the pointer marks the research
    // button.
    co_await AwaitClick(*info._researchButton, *info._rootPanel, info._researchButton->GetTransform());
    info._skipButton->GetObject().SetActive(false);
    Reach(ResearchStarted, 19, "research_talent");

    // Started without being awaited, because the highlight must stay up while the status is
    // watched below; Hide takes it down afterwards.
    Run(_uiManager->_highlightMask->HighlightAsync(RectTransform::Of(*info._rootPanel)));
    // Expects the click to have put the talent in ResearchInProgress already; with another status
    // the wait has nothing to hold it.
    co_await WaitUntil([this] {
        return _talentsService.StatusOf(*_firstTalent._talentConfig) != TalentResearchStatus::ResearchInProgress;
    });
    Reach(Finished, 20, "finish_talents_tutorial");
    _uiManager->_highlightMask->Hide();
}

void TalentsTutorial::Reach(TalentsTutorialStep step, int eventNumber, const std::string& eventName) {
    _tutorialData.SetTalentStep(step);
    TutorialAnalyticsExtensions::SendTutorialEvent(_analytics, eventNumber, eventName, TutorialType::Talents);
}

} // namespace Talents

} // namespace QuorvexGames::Valdrune
