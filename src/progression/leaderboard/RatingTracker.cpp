/*
 * Sends a leaderboard event for a league above the highest one reported so far, and saves that
 * mark so that later sessions do not repeat it.
 */
#include "progression/leaderboard/RatingTracker.h"

#include "data/DataManagerFiles.h"
#include "progression/leaderboard/RatingManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

RatingTracker::RatingTracker(Common::Analytics::IAnalytics& analytics, RatingManager& ratingManager,
                             DataManager& dataManager)
    : _analytics(analytics), _tracker(dataManager.Register<RatingTrackerData>("reported_leagues")) {
    ratingManager.LeagueChanged.Subscribe(this, &RatingTracker::OnLeagueChanged);
    // Reports the league the player already stands in at the unlock. If the change of league was
    // heard first, the mark makes this a no-op.
    dataManager.LeaderboardUnlocked.Subscribe(this, [this, &ratingManager](bool isAvailable) {
        if (isAvailable)
            OnLeagueChanged(ratingManager.CurrentLeague());
    });
}

void RatingTracker::OnLeagueChanged(int league) {
    // Dropping from league 2 to 1 and climbing back sends nothing.
    if (league <= _tracker.MaxReported())
        return;
    // Leagues count from 0 here, but from 1 in the event.
    AnalyticsEventsExtensions::SendLeaderboardEvent(_analytics, league + 1);
    _tracker.SetMaxReported(league);
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
