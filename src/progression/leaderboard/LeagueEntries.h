#pragma once

#include "data/saves/SaveData.h"

namespace QuorvexGames::Valdrune {
class DataManager;
}

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

class UserStats;

struct BotEntry {
    std::string _nick;
    int _score = 0;

    RECORD(BotEntry, (), _nick, _score)
};

/// The other players of the league. They are made up when the player enters it, and stay as they are.
class FakeLeaderboard final : public ISaveData {
public:
    /// The best first.
    const std::vector<BotEntry>& Bots() const { return _bots; }
    void Update(std::vector<BotEntry> bots);

private:
    std::vector<BotEntry> _bots;

    RECORD(FakeLeaderboard, (), _bots)
};

/// One row of the board.
struct Entry {
    std::string Nickname;
    int Score = 0;
    bool IsPlayer = false;
};

class LeagueEntries;

/// The board with the player at a fixed row; names and cups are read as they are now.
struct Snapshot {
    const LeagueEntries* Board;
    int PlayerIndex; ///< 0 is the top.

    int Count() const;
    Entry operator[](int index) const;
    /// The same board with the player at another row.
    Snapshot Swap(int index) const { return {Board, index}; }
};

/// The player among the bots.
class LeagueEntries {
public:
    LeagueEntries(const DataManager& dataManager, const UserStats& player, const FakeLeaderboard& bots)
        : _dataManager(dataManager), _player(player), _bots(bots) {}

    /// With the player above every bot that has no more cups.
    Snapshot Current() const;

private:
    friend struct Snapshot;

    const DataManager& _dataManager;
    const UserStats& _player;
    const FakeLeaderboard& _bots;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
