#pragma once

#include "core/bus/Message.h"
#include "engine/base/Object.h"
#include "engine/canvas/Forward.h"

namespace QuorvexGames::Valdrune {
class DataManager;
class GameManager;
class NavigationService;
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

class LeaderboardConfig;
class UserStats;

/// The badge of the leaderboard's tab: the places won or lost since the board was last opened, with an arrow.
class PositionDeltaIndicatorService final : public Object, public ISubscriber {
public:
    PositionDeltaIndicatorService(GameManager& gameManager, DataManager& dataManager, const LeaderboardConfig& config,
                                  NavigationService& navigationService);

    void Reaction(Message message, const Parameters& parameters) override;
    /// Counts from what the badge shows to the saved value. A loss does so on the way home; a gain waits for this call,
    /// which comes when the won cups have landed on the tab, whichever screen is open by then.
    void PlayPositionChangeAnimation();

private:
    void SetupNotification(int amount);
    void Show(float amount);
    Task<> AnimateText(int fromValue, int toValue, float duration);

    Ref<GameManager> _gameManager;
    const LeaderboardConfig& _leaderboardConfig;
    NavigationService& _navigationService;
    UserStats& _player;
    Ref<Label> _amount;
    Ref<Image> _arrow;
    int _previousPlayerDeltaIndex; ///< What the badge shows, or is counting to.
    TaskHandle _animation;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
