/*
 * Carries an unfinished match over to the next start through a flag and a record in DataManager.
 * Leaving the game during play sets the flag, returning clears it, and a flag still set at the
 * first frame causes the report.
 */
#include "services/analytics/AppRestartAnalyticsHelper.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"

namespace QuorvexGames::Valdrune {

void AppRestartAnalyticsHelper::OnFirstFrame() {
    DataManager& data = DataManager::Instance();
    if (data.NeedToSendAnalyticsAfterClosingGame != 1)
        return;
    // Cleared before the attempt, so a record that can't be read is given up and not retried at
    // each start.
    data.NeedToSendAnalyticsAfterClosingGame = 0;
    try {
        AnalyticsEventsExtensions::SendLevelFinishEvent(Common::Analytics::AnalyticsManager::Instance(),
                                                        data.GetLastMatchData());
    } catch (const std::runtime_error& error) {
        Log::Warning("The match that was left is not reported: {}", error.what());
    }
}

void AppRestartAnalyticsHelper::OnActivityChanged(bool isGameActive) {
    if (!_isGameplay())
        return;
    // The record comes first, so that the flag never points at a missing or an older one.
    if (!isGameActive)
        _saveLastMatch();
    DataManager::Instance().NeedToSendAnalyticsAfterClosingGame = isGameActive ? 0 : 1;
}

} // namespace QuorvexGames::Valdrune
