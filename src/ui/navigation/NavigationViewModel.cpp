/*
 * Applies tab states to the view without deciding them. Taps go out as `TabTapped` or
 * `LockedTabTapped`, depending on which of a tab's two buttons was hit, and the service answers
 * with highlight, icons, locks and badges. Lock state and icon are set by separate methods, so
 * changing one leaves the other as it was. `Initialize` must run first, as it wires the buttons
 * and sets the starting states.
 */
#include "ui/navigation/NavigationViewModel.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/storage/EnumNames.h"
#include "ui/navigation/TabView.h"

namespace QuorvexGames::Valdrune {

namespace {

NavigationItemView* FindIn(const std::vector<NavigationItemsData>& tabs, WindowType type) {
    const auto found = std::ranges::find(tabs, type, &NavigationItemsData::Window);
    return found == tabs.end() ? nullptr : found->View.Get();
}

// The cover is active exactly when the tab button is not interactable, so a locked tab still
// answers taps, but through `FeedbackButton`.
void ShowUnlocked(NavigationItemView& tab, bool isUnlocked) {
    tab.TabButton->SetInteractable(isUnlocked);
    tab.FeedbackButton->GetObject().SetActive(!isUnlocked);
    tab.ActiveState->SetActive(isUnlocked);
}

} // namespace

void NavigationViewModel::Initialize(WindowType defaultTab) {
    _view->InternalCanvas->SetSortingOrder(_config._tabsLayerOrder);
    for (const auto* tabs : {&_view->Items, &_view->FullLockedTabs}) {
        for (const NavigationItemsData& tab : *tabs) {
            // Each handler keeps its own copy of the item, so it does not depend on the loop
            // variable or on the vector's storage.
            tab.View->TabButton->Clicked.Subscribe(this, [this, tab] { TabTapped.Raise(tab); });
            tab.View->FeedbackButton->Clicked.Subscribe(this, [this, tab] { LockedTabTapped.Raise(tab); });
            tab.View->NotificationsCanvas->SetSortingOrder(_config._tabsNotificationSortingOrder);
            ShowUnlocked(*tab.View, tab.Window == defaultTab);
            SetupTabIcon(tab.Window, tab.Window == defaultTab ? TabStates::Active : TabStates::Locked);
        }
    }
    SetupTab(defaultTab);
}

NavigationItemView* NavigationViewModel::FindTab(WindowType type) const {
    return FindIn(_view->Items, type);
}

NavigationItemView& NavigationViewModel::GetTab(WindowType type) const {
    for (const auto* tabs : {&_view->Items, &_view->FullLockedTabs})
        if (NavigationItemView* tab = FindIn(*tabs, type))
            return *tab;
    Fail("There is no tab for {}", EnumName(type));
}

// Going from the merge screen to the leaderboard, the merge tab gets `SetInactive(true)` and the
// remaining ones `SetInactive(false)`. A repeated call for the same window finds it as the
// previous one already, so no tab is told that it was just left.
void NavigationViewModel::SetupTab(WindowType current) {
    for (const NavigationItemsData& tab : Tabs()) {
        if (tab.Window == current)
            tab.View->SetActive();
        else
            tab.View->SetInactive(tab.Window == _previousWindowType);
        if (_config.IsTabUseLabelInfoByWindowType(tab.Window))
            tab.View->ShowInfoLabel(tab.Window != current);
    }
    _previousWindowType = current;
}

void NavigationViewModel::SetupTabIcon(WindowType type, TabStates state) {
    // `GetTab` also finds the tabs that are locked for ever, which `Initialize` paints through
    // here.
    NavigationItemView& tab = GetTab(type);
    tab.Icon->Sprite = _config.GetTabIconSpriteByWindowType(type, state);
    tab.Icon->SetAlpha(_config.GetAlphaByTabState(state));
    tab.Background->Sprite = _config.GetBackgroundSpriteByTabState(state);
}

void NavigationViewModel::SetTabUnlocked(WindowType type, bool isUnlocked) {
    if (NavigationItemView* tab = FindTab(type))
        ShowUnlocked(*tab, isUnlocked);
}

void NavigationViewModel::SetVisible(bool isVisible) {
    CanvasGroup& group = *_view->Group;
    // Alpha alone would leave an unseen bar that still takes taps, hence the two flags; its object
    // stays active.
    group.Alpha = isVisible ? 1 : 0;
    group.Interactable = group.BlocksRaycasts = isVisible;
}

void NavigationViewModel::ShowBadge(NavigationItemView& tab, int amount, const std::string& info, bool withTooltip) {
    tab.Notification->AmountLabel->SetText(std::to_string(amount));
    if (!info.empty())
        tab.Tooltip->ToolTipInfoLabel->SetText(info);
    // Tests the label rather than `info`: when `info` is empty, text left by an earlier badge
    // still brings up the tooltip.
    if (withTooltip && !tab.Tooltip->ToolTipInfoLabel->Text().empty())
        tab.Tooltip->ShowBriefly();
    tab.ShowInfoLabel(false);
    tab.ShowShine(true);
    tab.Notification->GetObject().SetActive(true);
    tab.Notification->UpdateFeedback(true);
}

void NavigationViewModel::HideBadge(NavigationItemView& tab) {
    tab.Tooltip->UpdateFeedback(false);
    tab.Notification->UpdateFeedback(false);
    tab.ShowShine(false);
}

} // namespace QuorvexGames::Valdrune
