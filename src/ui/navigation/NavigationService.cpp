/*
 * Connects the tab bar to the window manager: a tap on an unlocked tab opens its window, and a tap
 * on a locked one plays feedback with a hint. Window changes come back through
 * `CurrentWindowChanged`, which refreshes the storefront badges and moves the highlight. The saved
 * model decides which tabs are unlocked, `_currentTabWindowType` which one is painted active, and
 * the view model applies both. Until `Initialize` has subscribed, neither taps nor window changes
 * have any effect here.
 */
#include "ui/navigation/NavigationService.h"

#include "core/bus/EventManager.h"
#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/storage/EnumNames.h"
#include "services/feedback/FeelManager.h"
#include "ui/navigation/NavigationDataModel.h"
#include "ui/navigation/NavigationViewModel.h"
#include "ui/navigation/TabView.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

NavigationService::NavigationService(UIManager& uiManager, DataManager& dataManager,
                                     NavigationViewModel& navigationViewModel,
                                     const ConfigNavigationTabs& configNavigationTabs,
                                     ICompositePool<MoneyType, RewardAttractionView>& rewardAttractionViewPool)
    : _uiManager(uiManager),
      _dataManager(dataManager),
      _viewModel(navigationViewModel),
      _config(configNavigationTabs),
      _rewardAttractionViewPool(rewardAttractionViewPool),
      _model(*dataManager.Get<NavigationDataModel>()) {}

void NavigationService::Initialize() {
    // Has to come first, because it locks every tab but the merge screen's; the saved unlocks are
    // laid over that at the end and would be lost in the reverse order.
    _viewModel.Initialize(DefaultWindowType);
    _viewModel.TabTapped.Subscribe(this, &NavigationService::OpenNavigationWindow);
    _viewModel.LockedTabTapped.Subscribe(this, &NavigationService::ShowLockedFeedback);
    _uiManager->CurrentWindowChanged.Subscribe(this, &NavigationService::SetupTabsNotifications);

    // Reported once here, since `ActivateTabsBySavedData` runs again on each return home and skips
    // such tabs silently.
    for (const WindowType type : _model.ActiveTabs())
        if (!_viewModel.FindTab(type))
            Log::Warning("The saved tab {} is unknown", EnumName(type));
    ActivateTabsBySavedData();
}

void NavigationService::AddStorefront(WindowType windowType, Storefront storefront) {
    _storefronts[windowType] = std::move(storefront);
}

void NavigationService::RefreshStorefrontBadge(WindowType windowType) {
    // `at` throws for a window that was never given to `AddStorefront`.
    const Storefront::News news = _storefronts.at(windowType).GetNews();
    SetupNotificationStatus(windowType, news.IsShown, news.Amount, news.Info);
}

void NavigationService::SetupTabsNotifications(WindowType windowType) {
    // The storefront being opened is left out, so this pass neither shows nor hides its badge.
    for (const auto& [type, storefront] : _storefronts)
        if (type != windowType)
            RefreshStorefrontBadge(type);

    if (_viewModel.FindTab(windowType))
        SetCurrentTab(windowType);
    if (windowType == DefaultWindowType)
        ActivateTabsBySavedData();
}

// Handles three cases: the current window's own tab leads home, a storefront opens itself, and
// another window is opened through the manager and announced with the tab's message. The highlight
// and the switch events follow in all three.
void NavigationService::OpenNavigationWindow(const NavigationItemsData& tab) {
    EventManager& bus = EventManager::Instance();
    WindowType type = tab.Window;
    if (type == _uiManager->CurrentWindow()) {
        // `exchange` makes the merge screen the target and tests the old one. With the leaderboard
        // open, a tap on its tab goes home and posts `Home`; with the merge screen open, nothing
        // is opened, though the steps after the branches still run.
        if (std::exchange(type, DefaultWindowType) != DefaultWindowType) {
            _uiManager->ActivateOnlyWindow(DefaultWindowType);
            bus.Event(Message::Home);
        }
    } else if (const auto storefront = _storefronts.find(type); storefront != _storefronts.end()) {
        storefront->second.Open();
        _rewardAttractionViewPool.Clear();
    } else {
        if (type == WindowType::LeaderBoard)
            _rewardAttractionViewPool.Clear();
        _uiManager->ActivateOnlyWindow(type);
        bus.Event(tab.MessageType);
    }
    SetCurrentTab(type);

    if (_uiManager->CurrentWindow() == DefaultWindowType)
        OnTabSwitchedToHomeState.Raise();
    OnTabSwitched.Raise();
}

// The specific hint needs a callback, a reward type on the tab and an answer from the callback; if
// one of them is lacking, the general locked text is shown.
void NavigationService::ShowLockedFeedback(const NavigationItemsData& tab) {
    std::optional<std::string> hint;
    if (DescribeUnlock && tab.BattlePassRewardType != RewardType::None)
        hint = DescribeUnlock(Localize(_config._tempLockedFeedbackText), tab.OpensWith);
    FeelManager::Instance().Play(FeelEvent::TabLocked, tab.View->LockedFeedbackAnchor->Position(),
                                 hint.value_or(Localize(_config._fullLockedFeedbackText)));
}

void NavigationService::SetCurrentTab(WindowType type) {
    _currentTabWindowType = type;
    _viewModel.SetupTab(type);
    for (const NavigationItemsData& tab : _viewModel.Tabs()) {
        const bool isUnlocked = tab.Window == DefaultWindowType || _model.Contains(tab.Window);
        // The current tab is tested first, so it is painted active even if the model does not hold
        // it.
        _viewModel.SetupTabIcon(tab.Window, tab.Window == type ? TabStates::Active
                                            : isUnlocked       ? TabStates::Inactive
                                                               : TabStates::Locked);
    }
}

// Only unlocks: a tab that is missing from the model keeps the state it has.
void NavigationService::ActivateTabsBySavedData() {
    for (const WindowType type : _model.ActiveTabs()) {
        // `SetupTabIcon` fails on a type without a tab, so unknown saved types must be passed
        // over.
        if (!_viewModel.FindTab(type))
            continue;
        _viewModel.SetTabUnlocked(type, true);
        _viewModel.SetupTabIcon(type, type == _currentTabWindowType ? TabStates::Active : TabStates::Inactive);
    }
}

void NavigationService::SetNavigationTabsVisibleStatus(bool visibleStatus) {
    _viewModel.SetVisible(visibleStatus);
}

void NavigationService::SetNavigationTabsActiveStatus(bool activeStatus) {
    for (const NavigationItemsData& tab : _viewModel.Tabs())
        tab.View->TabButton->SetInteractable(activeStatus);
}

void NavigationService::SetNavigationTabActiveStatusByWindowType(WindowType windowType, bool activeStatus) {
    _viewModel.SetTabUnlocked(windowType, activeStatus);
}

NavigationItemView& NavigationService::GetTabDataByWindowType(WindowType windowType) const {
    return _viewModel.GetTab(windowType);
}

void NavigationService::UnlockTabByWindowType(WindowType windowType) {
    _model.Add(windowType);
    ActivateTabsBySavedData();
}

void NavigationService::UpdateNavigationTabsStatus(std::span<const Reward> rewards) {
    // The type check also guards the call, because `OpensWith` is null on tabs without a reward
    // type.
    for (const NavigationItemsData& tab : _viewModel.Tabs())
        if (tab.BattlePassRewardType != RewardType::None && std::ranges::any_of(rewards, tab.OpensWith))
            _model.Add(tab.Window);
}

void NavigationService::SetupNotificationStatus(WindowType windowType, bool isActive, int amount,
                                                const std::string& info, bool ignoreTutorial) {
    NavigationItemView* tab = _viewModel.FindTab(windowType);
    if (!tab)
        return Log::Warning("Could not find {} for {}", "NavigationItemsData", EnumName(windowType));

    const WindowType current = _uiManager->CurrentWindow();
    const bool isTaught = _dataManager.BoostersTutorialState.Get() >= BoostersTutorialStep::WindowClosed;
    // Once the tutorial has reached `WindowClosed`, an active badge shows on tabs other than the
    // current one; before that it needs `ignoreTutorial`. Whatever fails the test is hidden, so a
    // call can also take down a badge shown earlier.
    if (isActive && (ignoreTutorial || (isTaught && windowType != current)))
        _viewModel.ShowBadge(*tab, amount, info, current == DefaultWindowType);
    else
        _viewModel.HideBadge(*tab);
}

void NavigationService::SetupNotificationStatusForTabs(bool isActive) {
    for (const NavigationItemsData& tab : _viewModel.Tabs()) {
        tab.View->Notification->UpdateFeedback(isActive);
        tab.View->Tooltip->UpdateFeedback(isActive && !tab.View->Tooltip->ToolTipInfoLabel->Text().empty());
    }
}

} // namespace QuorvexGames::Valdrune
