#pragma once

#include "data/saves/SaveData.h"
#include "services/analytics/IAnalytics.h"

namespace QuorvexGames::Valdrune {
class DataManager;
}

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

class RatingManager;

class RatingTrackerData final : public ISaveData {
public:
    /// The highest league that was reported, or -1.
    int MaxReported() const { return _max; }
    void SetMaxReported(int league) { Store(_max, league); }

private:
    int _max = -1;

    RECORD(RatingTrackerData, (), _max)
};

/// Reports each league to analytics when the player first reaches it.
class RatingTracker final : public Object {
public:
    RatingTracker(Common::Analytics::IAnalytics& analytics, RatingManager& ratingManager, DataManager& dataManager);

private:
    void OnLeagueChanged(int league);

    Common::Analytics::IAnalytics& _analytics;
    RatingTrackerData& _tracker;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
