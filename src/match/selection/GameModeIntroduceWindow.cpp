/*
 * Builds the popup for a newly unlocked mode and runs it as a coroutine: ShowUnlockGameModeAsync
 * looks up the mode's data, opens the window, waits in ShowAsync, then closes it again. The
 * continue button and the waiting coroutine meet only in _isClicked.
 */
#include "match/selection/GameModeIntroduceWindow.h"

#include "core/text/LocalizationExtensions.h"
#include "match/modes/ConfigGameModes.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

GameModeIntroduceWindow& GameModeIntroduceWindow::Build(GameObject& root) {
    auto& window = root.AddComponent<GameModeIntroduceWindow>();
    const auto popup = Ui::Popup(root, "selectmode.unlocked", 920, Theme::Main);
    UITweener::AddPop(popup.Frame.GetObject());
    // ShowAsync waits for _isClicked, which the continue button sets and closing the popup would
    // not.
    popup.Close.Hidden();

    const auto well = Ui::Well(popup.Body).Height(420).DockTop();
    well.GetRect().ClipsChildren = true;
    Ui::Rays(well, 800);
    window._gameModeIcon = Ui::Icon(well, {}, 320);
    window._introduceLabelText = Ui::Title(popup.Body).Height(110).DockTop({0, 450, 0, 0}).Named("Name");
    const auto next = Ui::TextButton(popup.Body, "map.continue").At(Anchor::Bottom).Named("Continue");
    next->Clicked.Subscribe(&window, [&window] { window._isClicked = true; });
    return window;
}

Task<> GameModeIntroduceWindow::ShowUnlockGameModeAsync(GameMode mode) {
    const GameModeData* data = ConfigGameModes::Instance().GetData(mode);
    // A mode without data returns before the window is toggled, so nothing shows and the caller
    // goes on.
    if (!data)
        co_return;
    UIManager::Instance().ToggleWindow(Type, true);
    co_await ShowAsync(data->GameModeIcon, Localize(data->GameModeName));
    UIManager::Instance().ToggleWindow(Type, false);
}

Task<> GameModeIntroduceWindow::ShowAsync(Sprite icon, std::string text) {
    _gameModeIcon->Sprite = std::move(icon);
    _introduceLabelText->SetText(std::move(text));
    // Cleared before the wait, or the click that ended the previous showing would end this one
    // too.
    _isClicked = false;
    co_await WaitWhile([window = Ref(this)] { return !window->_isClicked; });
}

} // namespace QuorvexGames::Valdrune
