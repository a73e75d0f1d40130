#pragma once

#include "core/bus/Message.h"
#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {
class UIManager;
}

namespace QuorvexGames::Valdrune::GlobalLeaderboard {
class LeaderboardConfig;
class RatingManager;
} // namespace QuorvexGames::Valdrune::GlobalLeaderboard

namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views {

class LeaderboardView;
class RegularState;

/// Keeps the board's window up to date, and leads the player to league rewards that are due.
class LeaderboardViewModel final : public Object, public ISubscriber {
public:
    /// Raised on `Home` with the cups of the last result, once, when it was a gain.
    Event<int> CupsBroughtHome;

    LeaderboardViewModel(LeaderboardView& view, const LeaderboardConfig& config, RatingManager& ratingManager,
                         UIManager& uiManager);
    ~LeaderboardViewModel() override;

    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnLeagueEntered(int league);
    void UpdateWindow(bool isVisible);
    void InitScrollRect();
    void RefreshView();
    void CloseWindow();
    void OfferRewards();
    Task<> PromoteAsync();

    Ref<LeaderboardView> _leaderboardView;
    const LeaderboardConfig& _leaderboardConfig;
    RatingManager& _ratingManager;
    Ref<UIManager> _uiManager;
    std::unique_ptr<RegularState> _state; ///< None until the window is first shown in a league.
    TaskHandle _promotion;
    int _currentResult = 0;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views
