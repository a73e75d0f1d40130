/*
 * Decides when the ranking explanation opens and steps through its blocks, saving progress as it
 * goes. The board's message makes the window visible for a newcomer who has seen nothing yet, and
 * the window's visibility event in turn starts or stops the playback task. Because playback hangs
 * on visibility, it runs the same way whoever opens the window.
 */
#include "progression/leaderboard/RankingInfoViewModel.h"

#include "core/bus/EventManager.h"
#include "data/DataManagerFiles.h"
#include "progression/leaderboard/LeaderboardConfig.h"
#include "progression/leaderboard/RankingInfoWindow.h"
#include "progression/leaderboard/UserStats.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

RankingInfoViewModel::RankingInfoViewModel(DataManager& dataManager, UIManager& uiManager,
                                           const LeaderboardConfig& config)
    : _window(uiManager.Get<RankingInfoWindow>()),
      _progress(dataManager.Register<RankingInfoProgress>("ranking_info_progress")),
      _playerStats(*dataManager.Get<UserStats>()),
      _config(config) {
    EventManager::Instance().AddSubscriber(this);
    ValidateCurrentBlockIndex();
    _window->VisibilityChanged.Subscribe(this, &RankingInfoViewModel::UpdateWindow);
}

bool RankingInfoViewModel::IsNewcomer() const {
    return float(_playerStats.Score()) <= _config._maxCupsForRankingPopup;
}

// An explanation that was broken off counts as seen once the player has outgrown it.
void RankingInfoViewModel::ValidateCurrentBlockIndex() {
    const int index = _progress.CurrentBlockIndex();
    // An index of 0 is left alone, so an explanation that was never begun still plays in full if
    // the window is opened later.
    if (!IsNewcomer() && index > 0 && index < _window->InfoBlocksCount())
        _progress.SetCurrentBlockIndex(_window->InfoBlocksCount());
}

void RankingInfoViewModel::Reaction(Message message, const Parameters&) {
    if (message == Message::LeaderBoard && IsNewcomer() && _progress.CurrentBlockIndex() == 0)
        _window->SetVisible(true);
}

void RankingInfoViewModel::UpdateWindow(bool isVisible) {
    // Hiding the window must end a playback in progress, or blocks would go on being counted as
    // seen behind a closed window.
    StopTasks();
    if (isVisible)
        Run(ShowWindowAsync());
}

Task<> RankingInfoViewModel::ShowWindowAsync() {
    ValidateCurrentBlockIndex();
    _window->HideBlocksFrom(_progress.CurrentBlockIndex());
    co_await _window->FadeInWindow(_config._rankingInfoFadeDuration);
    for (int index = _progress.CurrentBlockIndex(); index < _window->InfoBlocksCount(); ++index) {
        _window->PlayFeedbacks(index);
        // Saved before the delay, so closing during it does not replay this block. If the window
        // closes after block 0, the next opening shows that one at once and goes on with block 1.
        _progress.SetCurrentBlockIndex(index + 1);
        co_await Delay(_config._nextBlockDelay);
    }
    _window->SetContinueButtonActive(true);
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
