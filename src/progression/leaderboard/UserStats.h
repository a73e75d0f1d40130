#pragma once

#include "data/saves/SaveData.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

/// The player's standing in the leagues.
class UserStats final : public ISaveData {
public:
    Event<int> ScoreChanged;
    Event<int> DeltaIndexChanged; ///< Also for the same value.

    int Score() const { return _score; }
    /// Places gained, or lost when negative, since the board was last opened.
    int DeltaIndex() const { return _deltaIndex; }
    int CurrentLeague() const { return _league; }
    /// The last league whose rewards were claimed, or -1.
    int ClaimedRewards() const { return _claimed; }
    /// The last league's own reward is earned and not claimed.
    bool IsFinalRewardPending() const { return _isFinalPending; }

    void SetScore(int score) {
        if (Update(_score, std::max(score, 0)))
            ScoreChanged.Raise(_score);
    }

    void SetDeltaIndex(int deltaIndex) {
        Store(_deltaIndex, deltaIndex);
        DeltaIndexChanged.Raise(_deltaIndex);
    }

    void SetCurrentLeague(int league) {
        _isFinalPending &= league >= _league;
        Update(_league, league);
    }

    void SetClaimedRewards(int claimed) {
        _isFinalPending &= claimed == _claimed || claimed != _league;
        Update(_claimed, claimed);
    }

    void SetFinalRewardPending(bool isPending) { Update(_isFinalPending, isPending); }

private:
    template <class T>
    bool Update(T& field, T value) {
        const bool differs = field != value;
        if (differs)
            Store(field, value);
        return differs;
    }

    int _score = 0;
    int _deltaIndex = 0;
    int _league = 0;
    int _claimed = -1;
    bool _isFinalPending = false;

    RECORD(UserStats, (), _score, _deltaIndex, _league, _claimed, _isFinalPending)
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
