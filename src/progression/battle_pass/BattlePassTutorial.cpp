/*
 * Leads the player with a pointing hand through opening the battle pass, pressing the first
 * reward, claiming it and going home. The saved state goes from not due to due to done, so the
 * walk survives a restart. RunAsync chains the steps as coroutines, and each waits in AwaitPress,
 * which also ends when the window closes without a press. What decides whether to go on to the
 * claim is therefore the first item's state, not the presses.
 */
#include "progression/battle_pass/BattlePassTutorial.h"

#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/canvas/controls/ScrollView.h"
#include "progression/battle_pass/BattlePassButton.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/battle_pass/BattlePassRewardClaimPopup.h"
#include "progression/battle_pass/BattlePassWindow.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/TutorialAnalyticsExtensions.h"
#include "ui/navigation/NavigationService.h"
#include "ui/theme/ThemedButton.h"
#include "ui/tutorial/TutorialElements.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune::BattlePass {

namespace {

// The values of the saved state.
constexpr int NotDue = 0, Due = 1, Done = 2;

void SendEvent(int step, const std::string& eventName) {
    TutorialAnalyticsExtensions::SendTutorialEvent(Common::Analytics::AnalyticsManager::Instance(), step, eventName,
                                                   TutorialType::BattlePass);
}

NavigationService& Navigation() {
    return ServicesProcessor::Instance().Get<NavigationService>();
}

BattlePassItem& FirstItem() {
    return *BattlePassManager::Instance().Items().front();
}

bool IsFirstItemClaimed() {
    return FirstItem().State() == BattlePassItemState::Claimed;
}

} // namespace

void BattlePassTutorial::OnCreate() {
    // A 1 saved by an earlier run stays: with the check off, OnApplicationPause writes nothing
    // more.
    _needToCheckAppQuit = DataManager::Instance().TutorialBattlePassQuitted != 1;
}

void BattlePassTutorial::OnApplicationPause(bool isPaused) {
    // While the walk runs, going to the background stores 1 and coming back stores 0, so the 1
    // remains if the game never returns.
    if (_isActive && _needToCheckAppQuit)
        DataManager::Instance().TutorialBattlePassQuitted = isPaused ? 1 : 0;
}

void BattlePassTutorial::Arm() {
    if (auto& state = DataManager::Instance().BattlePassTutorialState; state == NotDue)
        state = Due;
}

bool BattlePassTutorial::IsDue() const {
    return DataManager::Instance().BattlePassTutorialState == Due;
}

// Whether the walk is due is not checked here; IsDue tells that. The exchange sets _isActive and
// yields its old value, so a second call starts no second walk.
void BattlePassTutorial::StartTutorial() {
    if (IsFirstItemClaimed()) // The game was closed on the claim popup.
        DataManager::Instance().BattlePassTutorialState = Done;
    else if (!std::exchange(_isActive, true))
        Run(RunAsync());
}

Task<> BattlePassTutorial::RunAsync() {
    // Should anything else close the track, the walk starts again.
    while (!IsFirstItemClaimed()) {
        co_await OpenBattlePassAsync();
        co_await PressRewardAsync();
    }
    co_await ClaimAsync();
    co_await CloseBattlePassAsync();
    // Cleared before the event, so that a listener already finds IsActive false.
    _isActive = false;
    Finished.Raise();
}

Task<> BattlePassTutorial::OpenBattlePassAsync() {
    UIManager& ui = UIManager::Instance();
    auto& bar = ui.GetView<BattlePassButton>();
    Navigation().SetNavigationTabsActiveStatus(false);
    Navigation().SetNavigationTabActiveStatusByWindowType(WindowType::BattlePass, true);
    // Leaving the merge screen in another way ends the wait too, but sends no event.
    if (co_await AwaitPress(bar.OpenButton, ui.GetWindow(WindowType::MergeScreen), RectTransform::Of(bar)))
        SendEvent(9, "bp_button_pressed");
}

Task<> BattlePassTutorial::PressRewardAsync() {
    UIManager& ui = UIManager::Instance();
    auto& window = *ui.Get<BattlePassWindow>();
    Navigation().SetNavigationTabsActiveStatus(false);
    window.ScrollTo(0);
    // Input stays blocked until the item has unlocked, so that nothing is pressed before the hand
    // points.
    ui.SetInputBlocked(true);
    co_await Delay(0.5f);
    // The screen replays the gain, and the item is locked until that has passed it.
    co_await WaitWhile([] { return FirstItem().State() == BattlePassItemState::Locked; });
    ui.SetInputBlocked(false);

    // The list must not scroll the item away from the hand. It is switched on again whichever way
    // the wait ends.
    window.BattlePassScrollRect->SetEnabled(false);
    if (co_await AwaitPress(FirstItem().ButtonShowInfo, window, FirstItem().ButtonShowInfo->GetRect()))
        SendEvent(10, "bp_available_reward_pressed");
    window.BattlePassScrollRect->SetEnabled(true);
}

Task<> BattlePassTutorial::ClaimAsync() {
    UIManager& ui = UIManager::Instance();
    auto& popup = *ui.Get<BattlePassRewardClaimPopup>();
    ui.SetInputBlocked(true);
    co_await Delay(ConfigSettings::Instance()._firstBpRewardPointerDelay);
    ui.SetInputBlocked(false);
    // Set before the press, so that quitting on the popup from here on does not bring the walk
    // back.
    DataManager::Instance().BattlePassTutorialState = Done;
    if (co_await AwaitPress(popup.ClaimButton, popup))
        SendEvent(11, "bp_reward_claimed");
}

Task<> BattlePassTutorial::CloseBattlePassAsync() {
    auto& window = *UIManager::Instance().Get<BattlePassWindow>();
    // The result is not looked at: however the window was closed, the two tabs return and the
    // event is sent.
    co_await AwaitPress(window.ButtonHome, window, window.ButtonHome->GetRect());
    for (const WindowType tab : {WindowType::BattlePass, WindowType::MergeScreen})
        Navigation().SetNavigationTabActiveStatusByWindowType(tab, true);
    SendEvent(12, "bp_window_closed");
}

Task<bool> BattlePassTutorial::AwaitPress(Ref<Button> button, Ref<WindowBase> window, Ref<RectTransform> highlight) {
    UIManager& ui = UIManager::Instance();
    RectTransform& middle = button->GetRect().CreateChild("HandAnchor");
    // The hand reaches in from the lower right, where a button at that edge leaves it no room.
    if (middle.WorldRect().Center().x > 0.8f * RectTransform::Of(ui).WorldRect().Size().x)
        middle.GetTransform().SetLocalScale({-1, 1, 1});
    // The flag is shared by all waits, so only one may run at a time, and it is cleared before the
    // button can set it.
    _isPressed = false;
    button->Clicked.Subscribe(&middle, [this] { _isPressed = true; });

    // A press that itself closes the window still counts as one, because the flag alone is
    // returned.
    const auto isDone = [this, window] { return _isPressed || !window->IsVisible(); };
    if (highlight) {
        co_await UIManagerExtensions::PointAtAsync(highlight, middle.GetTransform(), isDone);
    } else {
        ui.ShowTutorialHand(middle.GetTransform());
        co_await WaitUntil(isDone);
        ui.HideTutorialHand();
    }
    middle.GetObject().Destroy();
    co_return _isPressed;
}

} // namespace QuorvexGames::Valdrune::BattlePass
