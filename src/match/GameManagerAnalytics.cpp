/*
 * Reports the start, the finish or the early end of a match to analytics. The mode controller does
 * the reporting proper, and this code adds the events and saved flags that concern the player's
 * progress. A match leaves either through finish or through quit, and both must run while the
 * controller still holds its ratings.
 */
#include "match/GameManager.h"

#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "match/arenas/GameModeExtensions.h"
#include "match/modes/GameModeController.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/TutorialAnalyticsExtensions.h"

namespace QuorvexGames::Valdrune {

using Common::Analytics::AnalyticsManager;

void GameManager::SendMapIntroduceEvent(int mapLevel) {
    AnalyticsEventsExtensions::SendMapUnlockedEvent(AnalyticsManager::Instance(),
                                                    GameModeExtensions::GetMapPrefix(GameMode::DeathMatch, mapLevel));
}

void GameManager::SendLevelAnalyticsStart() {
    _currentGameModeController->AnalyticsMatchStart();
    // SetupMatch has already counted this match, so 1 means the very first one.
    if (GameDataContainer->LevelCount() == 1)
        SendMapIntroduceEvent(1);
    if (DataManager::Instance().HangarIntroduceState == 1)
        ExecuteWithDelay([this] { OnEquipmentReportDue.Raise(); }, SkinsAndBoosterEventsDelay);
}

void GameManager::SendLevelAnalyticsFinish() {
    DataManager& data = DataManager::Instance();
    _currentGameModeController->AnalyticsMatchEnd();
    data.NeedToSendAnalyticsAfterClosingGame = 0;
    // Sent once: the flag goes from 0 to 1 with the first finished match. Quitting leaves it at 0,
    // so the event then waits for the next match that is played to its end.
    if (data.FirstMatchAfterTutorial == 0) {
        TutorialAnalyticsExtensions::SendTutorialEvent(AnalyticsManager::Instance(), 17, "tutorial_completed",
                                                       TutorialType::Booster);
        data.FirstMatchAfterTutorial = 1;
    }
}

void GameManager::SendLevelAnalyticsQuit() {
    // A restart can be asked for when no match was ever set up or nobody is rated, and then there
    // is nothing to report.
    if (!_currentGameModeController || _currentGameModeController->Ratings().empty())
        return;
    _currentGameModeController->AnalyticsMatchQuit();
    DataManager::Instance().NeedToSendAnalyticsAfterClosingGame = 0;
}

} // namespace QuorvexGames::Valdrune
