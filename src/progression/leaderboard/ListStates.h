#pragma once

#include "progression/leaderboard/LeaderboardView.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views {

/// Feeds the list with one snapshot of the board, and pins the player's row while it is scrolled out of sight.
class RegularState : public Object, public IRecyclingListSource {
public:
    RegularState(LeaderboardView& view, const LeaderboardConfig& config, Snapshot leaderboard);

    int GetItemCount() const override { return _leaderboard.Count(); }
    void SetCell(ICell& cell, int index) override;

    /// The row that the player has once this state has played out.
    virtual int PlayerIndex() const { return _leaderboard.PlayerIndex; }
    virtual void Show();
    virtual void Hide();

protected:
    /// -1 when the player's row is above what shows, 1 when it is below, and else 0.
    virtual int GetPlayerOffset() const;
    void UpdatePins();

    Ref<LeaderboardView> _leaderboardView;
    const LeaderboardConfig& _leaderboardConfig;
    Snapshot _leaderboard; ///< What the list shows.
};

/// Starts with the player at an earlier place, moves the row to its new one, and is a regular state from then on.
class TransitionState final : public RegularState {
public:
    TransitionState(LeaderboardView& view, const LeaderboardConfig& config, Snapshot leaderboard, int start)
        : RegularState(view, config, leaderboard.Swap(start)), _targetIndex(leaderboard.PlayerIndex) {}

    void SetCell(ICell& cell, int index) override;
    int PlayerIndex() const override { return _targetIndex; }
    void Show() override;
    void Hide() override;

private:
    enum class Mode : std::uint8_t { Preview, Promote, Final };

    int GetPlayerOffset() const override { return _mode == Mode::Final ? RegularState::GetPlayerOffset() : 0; }
    Task<> StartShiftAsync();
    void Finish();

    int _targetIndex;
    Mode _mode = Mode::Preview;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views
