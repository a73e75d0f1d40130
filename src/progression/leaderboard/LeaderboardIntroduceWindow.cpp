/*
 * Lays out the popup that announces the leaderboard and lets a caller wait until the player
 * dismisses it. Build ties the close button and the Continue button to the same Closed event,
 * whose handler switches the window off through UIManager; ShowAsync switches it on the same way
 * and resumes once it is hidden.
 */
#include "progression/leaderboard/LeaderboardIntroduceWindow.h"

#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

LeaderboardIntroduceWindow& LeaderboardIntroduceWindow::Build(GameObject& root) {
    auto& window = root.AddComponent<LeaderboardIntroduceWindow>();
    const auto popup = Ui::Popup(root, "leaderboard.unlocked", 940, Theme::Main);
    UITweener::AddPop(popup.Frame.GetObject());
    const auto well = Ui::Well(popup.Body).Height(420).DockTop();
    well.GetRect().ClipsChildren = true;
    Ui::Rays(well, 800);
    Ui::Icon(well, "leaderboard", 320);
    Ui::Text(popup.Body, "leaderboard.unlocked.text").Height(140).DockTop({20, 450, 20, 0});
    window.AddCloseButton(*popup.Close);
    window.AddCloseButton(*Ui::TextButton(popup.Body, "leaderboard.continue").At(Anchor::Bottom).Named("Continue"));
    window.Closed.Subscribe(&window,
                            [] { UIManager::Instance().ToggleWindow(WindowType::LeaderboardIntroduce, false); });
    return window;
}

Task<> LeaderboardIntroduceWindow::ShowAsync() {
    UIManager::Instance().ToggleWindow(Type, true);
    // Waits on visibility, not on a button, so the task also ends when something else hides the
    // window.
    co_await WaitWhile([window = Ref(this)] { return window->IsVisible(); });
}

} // namespace QuorvexGames::Valdrune
