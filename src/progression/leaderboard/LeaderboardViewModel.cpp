/*
 * Connects the rating data to the board's window. Showing the window picks a list state and
 * refreshes the header; hiding it lets the state settle. A new league drops the state, since its
 * rows are no longer comparable. Separately, pending rewards start one promotion task, which waits
 * for a quiet moment on the merge screen, opens the board and has the rating manager run the
 * claim.
 */
#include "progression/leaderboard/LeaderboardViewModel.h"

#include "core/bus/EventManager.h"
#include "core/text/LocalizationExtensions.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "hangar/merge/MergeManager.h"
#include "progression/leaderboard/LeagueView.h"
#include "progression/leaderboard/ListStates.h"
#include "progression/leaderboard/RankingInfoWindow.h"
#include "progression/leaderboard/RatingManager.h"
#include "ui/theme/Theme.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views {

LeaderboardViewModel::LeaderboardViewModel(LeaderboardView& view, const LeaderboardConfig& config,
                                           RatingManager& ratingManager, UIManager& uiManager)
    : _leaderboardView(view), _leaderboardConfig(config), _ratingManager(ratingManager), _uiManager(uiManager) {
    EventManager::Instance().AddSubscriber(this);
    view.RankingInfoButton->Clicked.Subscribe(this, [this] { _uiManager->Get<RankingInfoWindow>()->SetVisible(true); });
    view.Closed.Subscribe(this, &LeaderboardViewModel::CloseWindow);
    view.VisibilityChanged.Subscribe(this, &LeaderboardViewModel::UpdateWindow);
    ratingManager.LeagueChanged.Subscribe(this, &LeaderboardViewModel::OnLeagueEntered);
    ratingManager.RewardsUpdated.Subscribe(this, &LeaderboardViewModel::OfferRewards);
    // Replaces the last result and does not add to it: 5 and then 3 before `Home` leaves 3.
    ratingManager.CupsAdded.Subscribe(this, [this](int delta) { _currentResult = delta; });
    // Rewards may have been pending before the subscription above, and no event would tell of
    // them.
    OfferRewards();
}

// Defined here, where RegularState is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
LeaderboardViewModel::~LeaderboardViewModel() = default;

void LeaderboardViewModel::Reaction(Message message, const Parameters&) {
    if (message != Message::Home)
        return;
    // Cleared before raising, so the same cups are not reported on the next `Home`. A loss or a
    // zero is dropped without an event.
    if (const int cups = std::exchange(_currentResult, 0); cups > 0)
        CupsBroughtHome.Raise(cups);
}

void LeaderboardViewModel::OnLeagueEntered(int league) {
    Log::Info("OnLeagueEntered({})", league);
    _state = nullptr; // Its snapshot is of the old league's bots.
    // The state may be dropped while its row is still moving. The row and the blocker belong to
    // the view and outlive it, so both are put back here, before a new state is made.
    _leaderboardView->HideTransition();
    _leaderboardView->SetInteractable(true);
    if (_leaderboardView->IsVisible())
        UpdateWindow(true);
    OfferRewards();
}

void LeaderboardViewModel::UpdateWindow(bool isVisible) {
    if (isVisible) {
        InitScrollRect();
        RefreshView();
        Log::Info("opened Leaderboard screen");
    } else if (_state) {
        _state->Hide();
    }
}

// Chooses how the list appears. The first showing in a league needs a plain state. If the old
// state has the player at row 7 and the board now says 4, a transition starts from 7 and moves to
// 4. With the row unchanged, the old state is shown again.
void LeaderboardViewModel::InitScrollRect() {
    const Snapshot board = _ratingManager.Entries().Current();
    if (!_state)
        _state = std::make_unique<RegularState>(*_leaderboardView, _leaderboardConfig, board);
    else if (const int start = _state->PlayerIndex(); start != board.PlayerIndex)
        _state = std::make_unique<TransitionState>(*_leaderboardView, _leaderboardConfig, board, start);
    else
        _state->Show();
}

void LeaderboardViewModel::RefreshView() {
    const LeagueInfo& league = _ratingManager.GetCurrentLeagueInfo();
    LeagueView& header = *_leaderboardView->League;
    header.UpdateView(league);
    // UpdateView leaves the two label texts to its caller, so they are written here.
    header.ScoreLabel->SetText(std::to_string(league.MaxRndCupsForBots));
    const auto amount = [&](const char* icon, MoneyType currency) {
        return Theme::Amount(icon, std::to_string(AmountOf(currency, league._rewards)));
    };
    header.RewardLabel->SetText(fmt::format("{}  {}  {}", Localize("leaderboard.reward"),
                                            amount("talent_points", MoneyType::TalentPoints),
                                            amount("gems", MoneyType::Gems)));
    for (const auto& item : header.LeaguePromotionItems)
        item->SetActive(!_ratingManager.IsFinalLeague());
}

void LeaderboardViewModel::CloseWindow() {
    // `Home` shows the merge screen, and may open a popup over it that has to stay.
    EventManager::Instance().Event(Message::Home);
}

void LeaderboardViewModel::OfferRewards() {
    // One task at a time is enough: its loop reads the count again after each claim and so picks
    // up rewards that arrive while it runs.
    if (_ratingManager.PendingRewards() > 0 && !_promotion.IsRunning())
        _promotion = Run(PromoteAsync());
}

Task<> LeaderboardViewModel::PromoteAsync() {
    const auto isPlayerFree = [this] {
        return _uiManager->CurrentWindow() == WindowType::MergeScreen &&
               !MergeManager::Instance().IsTutorialInProgress();
    };
    while (_ratingManager.PendingRewards() > 0) {
        // A board that is already open skips the wait, and the claim starts over it at once.
        if (!_leaderboardView->IsVisible()) {
            co_await WaitUntil(isPlayerFree);
            // A frame is given to whatever else was waiting for the same moment. If a popup has
            // taken the screen by then, or the rewards are gone, `continue` goes back to the
            // loop's own check and waits again or ends.
            co_await NextFrame();
            if (!isPlayerFree() || _ratingManager.PendingRewards() <= 0)
                continue;
            EventManager::Instance().Event(Message::LeaderBoard);
            _uiManager->ActivateOnlyWindow(WindowType::LeaderBoard);
        }
        co_await _ratingManager.ClaimRewardAsync();
    }
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views
