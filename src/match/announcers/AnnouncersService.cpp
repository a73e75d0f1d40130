/*
 * Turns kill streaks, revenge and team dominance into banners by way of a queue. Event handlers
 * add a type to the queue, and the frame update takes out one at a time, shows it through the view
 * model and raises OnKillStreak. Initialize subscribes to the kill provider and the game manager,
 * while SetupMatchData and DisposeMatchData bracket the subscription to a match's mode controller.
 */
#include "match/announcers/AnnouncersService.h"

#include "engine/base/Log.h"
#include "engine/storage/EnumNames.h"
#include "match/GameManager.h"
#include "match/announcers/ConfigKillStreakAnnouncer.h"
#include "match/announcers/KillsInMatchDataProvider.h"
#include "match/modes/GameModeController.h"

namespace QuorvexGames::Valdrune {

AnnouncersService::AnnouncersService(GameManager& gameManager, AnnouncersViewModel viewModel,
                                     const ConfigKillStreakAnnouncer& config, KillsInMatchDataProvider& killsProvider)
    : _gameManager(gameManager),
      _announcersViewModel(viewModel),
      _configKillStreakAnnouncer(config),
      _killsInMatchDataProvider(killsProvider) {}

void AnnouncersService::Initialize() {
    UpdatableType = UpdatableTypes::EveryFrame;
    _killsInMatchDataProvider->OnPlayerKillStreakIncreased.Subscribe(this, [this](int streak) {
        if (_configKillStreakAnnouncer.IsValidKillStreak(streak))
            Queue(_configKillStreakAnnouncer.GetKillStreakTypeByValue(streak));
    });
    _killsInMatchDataProvider->OnRevenge.Subscribe(this, [this] { Queue(AnnouncerTypes::Revenge); });
    _gameManager->OnMatchStart.Subscribe(this, [this] { _announcersViewModel.DisableView(); });
}

void AnnouncersService::SetupMatchData(GameModeController& controller) {
    _controller = controller;
    controller.PlayerTeamDominating.Subscribe(this, [this](int leader, int runnerUp) {
        // Tests for equality, so with a target of 5 a score of 7 to 2 announces, and 8 to 2
        // doesn't.
        if (leader - runnerUp ==
            _configKillStreakAnnouncer.GetTargetDifferenceBetweenTeamKillByGameMode(_gameManager->_gameMode))
            Queue(AnnouncerTypes::Dominating);
    });
    _announcersViewModel.DisableView();
}

void AnnouncersService::DisposeMatchData() {
    if (_controller)
        _controller->PlayerTeamDominating.Unsubscribe(this);
}

void AnnouncersService::Queue(AnnouncerTypes type) {
    if (std::ranges::count(_announcersData, type) == 0)
        _announcersData.push_back(type);
    // Set here and not left to the next update, so that whoever asks the view for its area in this
    // same frame already finds the room reserved.
    _announcersViewModel.SetDue(!(IsHeldBack && IsHeldBack()));
}

void AnnouncersService::UpdateService(float) {
    // Read once, so that showing a banner and the due flag below follow the same answer. An unset
    // callback counts as not held back.
    const bool isHeldBack = IsHeldBack && IsHeldBack();
    if (!_announcersData.empty() && !isHeldBack) {
        const AnnouncerTypes type = _announcersData.front();
        // Removed before it is shown, so that if a handler of OnKillStreak causes the same type to
        // be queued again, it isn't dropped as a duplicate.
        _announcersData.pop_front();
        _announcersViewModel.ShowAnnouncer(type);
        Log::Info("{}", EnumName(type));
        OnKillStreak.Raise(type);
    }
    _announcersViewModel.SetDue(!_announcersData.empty() && !isHeldBack);
}

} // namespace QuorvexGames::Valdrune
