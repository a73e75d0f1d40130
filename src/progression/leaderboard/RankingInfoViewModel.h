#pragma once

#include "core/bus/Message.h"
#include "data/saves/SaveData.h"

namespace QuorvexGames::Valdrune {
class DataManager;
class UIManager;
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

class LeaderboardConfig;
class RankingInfoWindow;
class UserStats;

class RankingInfoProgress final : public ISaveData {
public:
    /// The next block to play.
    int CurrentBlockIndex() const { return std::max(_currentBlockIndex, 0); }
    void SetCurrentBlockIndex(int index) { Store(_currentBlockIndex, index); }

private:
    int _currentBlockIndex = 0;

    RECORD(RankingInfoProgress, (), _currentBlockIndex)
};

/// Opens the explanation for a newcomer to the board, and plays each of its blocks once.
class RankingInfoViewModel final : public Object, public ISubscriber {
public:
    RankingInfoViewModel(DataManager& dataManager, UIManager& uiManager, const LeaderboardConfig& config);

    void Reaction(Message message, const Parameters& parameters) override;

private:
    bool IsNewcomer() const;
    void ValidateCurrentBlockIndex();
    void UpdateWindow(bool isVisible);
    Task<> ShowWindowAsync();

    Ref<RankingInfoWindow> _window;
    RankingInfoProgress& _progress;
    const UserStats& _playerStats;
    const LeaderboardConfig& _config;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
