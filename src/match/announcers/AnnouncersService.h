#pragma once

#include "core/services/IService.h"
#include "match/announcers/AnnouncersView.h"

#include <deque>

namespace QuorvexGames::Valdrune {

class ConfigKillStreakAnnouncer;
class GameManager;
class GameModeController;
class KillsInMatchDataProvider;

/// Announces the player's feats, one in a frame and in the order they happened.
class AnnouncersService final : public IService {
public:
    Event<AnnouncerTypes> OnKillStreak; ///< With what has just been shown.
    /// While it holds, pending announcers wait: another banner has the stage.
    std::function<bool()> IsHeldBack;

    AnnouncersService(GameManager& gameManager, AnnouncersViewModel viewModel, const ConfigKillStreakAnnouncer& config,
                      KillsInMatchDataProvider& killsProvider);

    void Initialize() override;
    void UpdateService(float) override;

    /// At the start and at the end of a match.
    void SetupMatchData(GameModeController& controller);
    void DisposeMatchData();
    bool IsKillStreakActive() const { return _announcersViewModel.IsKillStreakViewActive(); }

private:
    void Queue(AnnouncerTypes type);

    Ref<GameManager> _gameManager;
    AnnouncersViewModel _announcersViewModel;
    const ConfigKillStreakAnnouncer& _configKillStreakAnnouncer;
    Ref<KillsInMatchDataProvider> _killsInMatchDataProvider;
    Ref<GameModeController> _controller;
    std::deque<AnnouncerTypes> _announcersData; ///< Pending; each type once at most.
};

} // namespace QuorvexGames::Valdrune
