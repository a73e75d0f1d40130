/*
 * Runs the player's league career against generated bots. Each result goes through `AddCups`,
 * which updates the score and the place, then moves the player between leagues or marks the final
 * league's reward as earned. Entering a league replaces its bots before listeners hear of it.
 * Rewards are claimed one at a time, in league order, and the saved index of the last claim keeps
 * count.
 */
#include "progression/leaderboard/RatingManager.h"

#include "core/util/RandomExtensions.h"
#include "data/DataManagerFiles.h"
#include "data/config/ConfigRobotNicknames.h"
#include "progression/leaderboard/LeaderboardReward.h"
#include "progression/leaderboard/UserStats.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

RatingManager::RatingManager(const LeaderboardConfig& config, const ConfigRobotNicknames& configRobotNicknames,
                             DataManager& dataManager, UIManager& uiManager)
    : _config(config),
      _configRobotNicknames(configRobotNicknames),
      _dataManager(dataManager),
      _uiManager(uiManager),
      _player(dataManager.Register<UserStats>("league_data")),
      _fakeLeaderboard(dataManager.Register<FakeLeaderboard>("leaderboard_data")),
      _leaderboard(dataManager, _player, _fakeLeaderboard) {
    // Must come first: `GetLeagueInfo` uses a checked lookup, which throws for a saved league that
    // the config does not have.
    MendRecords();
    if (!_dataManager.IsLeaderboardUnlocked)
        _dataManager.LeaderboardUnlocked.Subscribe(this, [this](bool isUnlocked) {
            if (isUnlocked)
                OnEnteredLeague();
        });
    else if (_fakeLeaderboard.Bots().empty())
        OnEnteredLeague();
}

void RatingManager::MendRecords() {
    constexpr int MostPlaces = 1'000'000;
    const int lastLeague = int(_config.leagueData.size()) - 1;
    // The config needs at least one league, or the upper bound would fall below the lower one.
    _player.SetCurrentLeague(std::clamp(CurrentLeague(), 0, lastLeague));
    _player.SetClaimedRewards(std::clamp(_player.ClaimedRewards(), -1, lastLeague));
    // Looks idle, but the setter raises a negative saved score to 0.
    _player.SetScore(_player.Score());
    if (_player.DeltaIndex() < -MostPlaces || _player.DeltaIndex() > MostPlaces)
        _player.SetDeltaIndex(0);
    if (!IsFinalLeague())
        _player.SetFinalRewardPending(false);
}

int RatingManager::CurrentLeague() const {
    return _player.CurrentLeague();
}

int RatingManager::MinCupsToPromote() const {
    const auto& bots = _fakeLeaderboard.Bots();
    const int top = GetCurrentLeagueInfo().MaxRndCupsForBots;
    // The best bot sets the bar, capped by the league's maximum: saved bots topping out at 950
    // under a maximum of 900 give 900.
    return bots.empty() ? top : std::min(std::ranges::max(bots, {}, &BotEntry::_score)._score, top);
}

bool RatingManager::IsPromotionAwaited() const {
    if (!_dataManager.IsLeaderboardUnlocked || _player.Score() < MinCupsToPromote())
        return false;
    // In the final league there is nowhere to climb, so this is true just until its own reward is
    // pending or claimed.
    return !IsFinalLeague() || (!_player.IsFinalRewardPending() && _player.ClaimedRewards() < CurrentLeague());
}

int RatingManager::PendingRewards() const {
    if (CurrentLeague() <= 0 || !_dataManager.IsLeaderboardUnlocked)
        return 0;
    const int unclaimed = CurrentLeague() - _player.ClaimedRewards();
    // The current league's reward is not yet earned, hence the 1 taken off. In league 2 with
    // nothing claimed (-1), 3 - 1 leaves the rewards of leagues 0 and 1; a pending final reward
    // adds its own. Once that one is claimed the result is -1, so 0 or less means nothing to
    // claim.
    return IsFinalLeague() && _player.IsFinalRewardPending() ? unclaimed : unclaimed - 1;
}

void RatingManager::AddCups(int delta) {
    if (delta == 0)
        return;
    // Read before the score changes. Moving from index 12 to 9 adds 3 to the delta.
    const int placeBefore = _leaderboard.Current().PlayerIndex;
    _player.SetScore(RoundToInt(double(_player.Score()) + delta));
    // Measured before any change of league, since that brings in new bots and would make the two
    // places incomparable.
    _player.SetDeltaIndex(_player.DeltaIndex() + placeBefore - _leaderboard.Current().PlayerIndex);

    const bool wasFinalPending = _player.IsFinalRewardPending();
    if (IsPromotionAwaited()) {
        if (IsFinalLeague())
            _player.SetFinalRewardPending(true);
        else
            Promote(CurrentLeague() + 1);
    } else if (delta < 0) {
        Downgrade();
        // Also withdraws the final reward when the player stays in the league but falls below its
        // bar.
        if (_player.Score() < MinCupsToPromote())
            _player.SetFinalRewardPending(false);
    }
    if (_player.IsFinalRewardPending() != wasFinalPending)
        RewardsUpdated.Raise();
    // Passes the change as asked for, not as applied: -20 on a score of 5 leaves 0 but still
    // raises -20.
    CupsAdded.Raise(delta);
}

void RatingManager::Promote(int nextLeague) {
    if (nextLeague == CurrentLeague())
        return;
    // Comes before the bots are made, because they are drawn from the current league's ranges.
    // Downgrades take this path too.
    _player.SetCurrentLeague(nextLeague);
    OnEnteredLeague();
}

void RatingManager::Downgrade() {
    int league = CurrentLeague();
    // With minimums of 0, 100 and 300, a score of 50 drops from league 2 straight to league 0.
    while (league > 0 && _player.Score() < GetLeagueInfo(league).MinRndCupsForBots)
        --league;
    Promote(league);
}

void RatingManager::OnEnteredLeague() {
    _fakeLeaderboard.Update(GenerateBotEntries());
    LeagueChanged.Raise(CurrentLeague());
}

std::vector<std::string> RatingManager::ShuffledNicknames(int length) const {
    const auto& all = _configRobotNicknames._nicknamesFromDoc;
    std::vector<std::string> names;
    for (int i = 0; i < length; ++i) // A list that is too short is used again.
        names.push_back(all.empty() ? "" : all[i % all.size()]);
    // Scores are handed out in rising order, so without the shuffle the names would rank in the
    // order of the config.
    RandomExtensions::Shuffle(names);
    return names;
}

std::vector<BotEntry> RatingManager::GenerateBotEntries() const {
    const LeagueInfo& league = GetCurrentLeagueInfo();
    // One place is left for the player.
    const int count = league.Places - 1;
    const float step = float(league.MaxRndCupsForBots - league.MinRndCupsForBots) / float(count);
    std::vector<BotEntry> bots;
    for (std::string& name : ShuffledNicknames(count)) {
        // Spreads the bots evenly, then adds a random variation. With 5 places from 100 to 300 the
        // step is 50 and the bases are 100, 150, 200 and 250. The clamp below keeps a first bot
        // with a variation of -10 at 100.
        const int score = RoundToInt(step * float(bots.size()) + float(league.MinRndCupsForBots)) +
                          Random::Range(league.MinRndVariationForBots, league.MaxRndVariationForBots);
        bots.push_back({std::move(name), std::clamp(score, league.MinRndCupsForBots, league.MaxRndCupsForBots)});
    }
    return bots;
}

Task<> RatingManager::ClaimRewardAsync() {
    const Ref window(_uiManager->Get<LeaderboardReward>());
    // The caller must make sure that a reward is pending: past the last league the lookup throws.
    const int index = _player.ClaimedRewards() + 1;

    // Counted in the very call that pays, so that no quit can come between the two.
    const Object subscriber;
    window->Claimed.Subscribe(&subscriber, [this, index] {
        // For the final league's own reward this also clears the pending flag, so listeners to the
        // event below see both changes.
        _player.SetClaimedRewards(index);
        RewardsUpdated.Raise();
    });
    window->Open(GetLeagueInfo(index), _config._rewardMultiplier);
    co_await WaitWhile([window] { return window->IsVisible(); });
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
