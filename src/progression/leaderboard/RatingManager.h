#pragma once

#include "progression/leaderboard/LeaderboardConfig.h"
#include "progression/leaderboard/LeagueEntries.h"

namespace QuorvexGames::Valdrune {
class ConfigRobotNicknames;
class UIManager;
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

/// Turns the cups of matches into places, promotions and league rewards.
class RatingManager final : public Object, public Single<RatingManager> {
public:
    Event<int> CupsAdded;
    /// The pending rewards have changed other than by a change of league.
    Event<> RewardsUpdated;
    /// With the new league's bots in place.
    Event<int> LeagueChanged;

    RatingManager(const LeaderboardConfig& config, const ConfigRobotNicknames& configRobotNicknames,
                  DataManager& dataManager, UIManager& uiManager);

    /// Leagues count from 0.
    int CurrentLeague() const;
    bool IsFinalLeague() const { return CurrentLeague() >= int(_config.leagueData.size()) - 1; }
    const LeagueInfo& GetLeagueInfo(int index) const { return _config.leagueData.at(index); }
    const LeagueInfo& GetCurrentLeagueInfo() const { return GetLeagueInfo(CurrentLeague()); }
    const LeagueEntries& Entries() const { return _leaderboard; }

    int MinCupsToPromote() const;
    bool IsPromotionAwaited() const;
    /// Rewards earned and not claimed; below 0 after a downgrade.
    int PendingRewards() const;

    /// Applies one result. It promotes by one league at most, but may drop several.
    void AddCups(int delta);
    /// Opens the next pending reward, and ends when the player has taken it and closed its window.
    Task<> ClaimRewardAsync();

private:
    void MendRecords();
    void Promote(int nextLeague);
    void Downgrade();
    void OnEnteredLeague();
    std::vector<BotEntry> GenerateBotEntries() const;
    std::vector<std::string> ShuffledNicknames(int length) const;

    const LeaderboardConfig& _config;
    const ConfigRobotNicknames& _configRobotNicknames;
    DataManager& _dataManager;
    Ref<UIManager> _uiManager;
    UserStats& _player;
    FakeLeaderboard& _fakeLeaderboard;
    LeagueEntries _leaderboard;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
