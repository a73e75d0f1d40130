#pragma once

#include "progression/leaderboard/LeagueEntries.h"
#include "progression/leaderboard/list/RecyclingScrollView.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {
class LeaderboardConfig;
class LeagueView;
} // namespace QuorvexGames::Valdrune::GlobalLeaderboard

namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views {

/// One row of the board.
class LeaderboardRobotInfo final : public CanvasComponent, public ICell {
public:
    static constexpr float Height = 124; ///< Canvas units, with the gap to the next.

    static LeaderboardRobotInfo& Build(GameObject& root);

    void Show(int index, const Entry& entry, const LeaderboardConfig& config);

private:
    Ref<Label> _textPlace, _textNickname, _textCups;
    Ref<Image> _bgImg, _bgUserIcn, _userIcon, _bgNumberPlace1Img, _bgNumberPlace2Img;
    Ref<GameObject> _frameSelected;
};

class LeaderboardView final : public Window {
public:
    Event<> RecenterRequested;

    Ref<Button> RankingInfoButton;
    Ref<LeagueView> League;
    Ref<RecyclingScrollView> ScrollRect;
    Ref<LeaderboardRobotInfo> TopPin, BottomPin; ///< The player's row, while the real one is out of sight.
    Ref<LeaderboardRobotInfo> Transition;        ///< The player's row on its way to another place.

    LeaderboardView() : Window(WindowType::LeaderBoard) {}
    static LeaderboardView& Build(GameObject& root);

    /// Below 0 the top pin shows, above 0 the bottom one.
    void UpdatePins(int offsetSign);
    /// Lifts the transition row out of the list; the wait ends when it is up.
    Wait ShowTransitionAsync();
    void HideTransition();
    /// Whether the list takes touches.
    void SetInteractable(bool isInteractable) { _blocker->SetActive(!isInteractable); }

private:
    Ref<GameObject> _blocker;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views
