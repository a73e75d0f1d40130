/*
 * Keeps the badge on the leaderboard tab in step with the player's saved delta, but lets its
 * number lag until there is a moment to animate it. A change of the saved value sets the
 * notification on or off at once, while the label still reads `_previousPlayerDeltaIndex`. The
 * count to the new value starts at Home or on an outside call, and opening the board resets both
 * values to 0.
 */
#include "progression/leaderboard/PositionDeltaIndicatorService.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "engine/base/Time.h"
#include "match/GameManager.h"
#include "progression/leaderboard/LeaderboardConfig.h"
#include "progression/leaderboard/UserStats.h"
#include "ui/navigation/NavigationService.h"
#include "ui/navigation/NavigationView.h"
#include "ui/navigation/TabView.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

PositionDeltaIndicatorService::PositionDeltaIndicatorService(GameManager& gameManager, DataManager& dataManager,
                                                             const LeaderboardConfig& config,
                                                             NavigationService& navigationService)
    : _gameManager(gameManager),
      _leaderboardConfig(config),
      _navigationService(navigationService),
      _player(*dataManager.Get<UserStats>()),
      _previousPlayerDeltaIndex(_player.DeltaIndex()) {
    EventManager::Instance().AddSubscriber(this);
    const TabNotificationView& badge = *navigationService.GetTabDataByWindowType(WindowType::LeaderBoard).Notification;
    _amount = badge.AmountLabel;
    _arrow = Ui::Icon(badge, {}, 64).CenterAt(Anchor::Left, -26).Floating().Named("PositionDeltaIndicator");

    // Writes to the label and the arrow, so both must be assigned by now.
    SetupNotification(_previousPlayerDeltaIndex);
    _player.DeltaIndexChanged.Subscribe(this, [this](int amount) {
        SetupNotification(amount);
        if (_gameManager->CurrentGameState == Message::Home)
            PlayPositionChangeAnimation();
    });
}

void PositionDeltaIndicatorService::Reaction(Message message, const Parameters&) {
    if (message == Message::LeaderBoard) {
        _animation.Stop();
        // The shown value becomes 0 while the argument is evaluated, before `SetDeltaIndex` raises
        // its event. The subscriber therefore writes 0 and finds nothing to animate.
        _player.SetDeltaIndex(_previousPlayerDeltaIndex = 0);
    } else if (message == Message::Home && _player.DeltaIndex() < _previousPlayerDeltaIndex) {
        PlayPositionChangeAnimation();
    }
}

void PositionDeltaIndicatorService::SetupNotification(int amount) {
    // The saved amount decides the status, but the text comes from the shown value: a change from
    // 2 to 5 keeps the 2 until the count starts.
    _navigationService.SetupNotificationStatus(WindowType::LeaderBoard, amount != 0, 0, {}, true);
    Show(float(_previousPlayerDeltaIndex));
}

void PositionDeltaIndicatorService::Show(float amount) {
    _amount->SetText(std::to_string(int(std::abs(amount))));
    _arrow->Sprite = amount > 0 ? _leaderboardConfig._notifUp : _leaderboardConfig._notifDown;
}

void PositionDeltaIndicatorService::PlayPositionChangeAnimation() {
    const int to = _player.DeltaIndex();
    // A change that arrives during a count stays pending: the shown value holds the running
    // target, so a later call still sees the difference.
    if (_animation.IsRunning() || to == _previousPlayerDeltaIndex)
        return;
    const int from = std::exchange(_previousPlayerDeltaIndex, to);
    _animation = Run(AnimateText(from, to, _leaderboardConfig._positionChangeDuration));
}

Task<> PositionDeltaIndicatorService::AnimateText(int fromValue, int toValue, float duration) {
    // `Show` cuts the fraction toward zero. Halfway from 2 to -1 the value is 0.5, which reads 0
    // with the up arrow.
    for (float elapsed = 0; elapsed < duration; co_await NextFrame())
        Show(Lerp(float(fromValue), float(toValue), Clamp01((elapsed += Time::Delta()) / duration)));
    // Covers a duration of 0 or less, for which the loop never runs.
    Show(float(toValue));
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
