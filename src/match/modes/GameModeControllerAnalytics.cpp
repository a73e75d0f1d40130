/*
 * Reports the start and finish of a match to analytics and stores the same finish data for a match
 * cut short by closing the game. The three finish paths share GetLevelFinishData and differ in the
 * result string they pass. It joins GameDataContainer with the player's rating record and the
 * controller's own counters, so it must run after the robots are spawned and before Reset clears
 * the ratings.
 */
#include "match/modes/GameModeController.h"

#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "engine/storage/EnumNames.h"
#include "match/GameManager.h"
#include "match/modes/GameModeConfigBase.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"

namespace QuorvexGames::Valdrune {

using Common::Analytics::AnalyticsManager;

// Reads the booster count that GameSetup stored, so it belongs after setup. The finish data
// repeats that stored count.
void GameModeController::AnalyticsMatchStart() const {
    const GameDataContainer& data = *GameManager::Instance().GameDataContainer;
    AnalyticsEventsExtensions::SendLevelStartEvent(AnalyticsManager::Instance(), data.PlayedMatches(),
                                                   data.LevelCount(), data.RobotIndex(), data.GameMode(),
                                                   data.LevelArena(), data.Skin(), _boostersAmount);
}

void GameModeController::AnalyticsMatchEnd() const {
    // Of the three finish paths, only this one writes the place back to the container.
    GameManager::Instance().GameDataContainer->SetPlace(GetPlayerTeamPlace());
    // Any match that is played to its end is reported as won.
    AnalyticsEventsExtensions::SendLevelFinishEvent(AnalyticsManager::Instance(), GetLevelFinishData("win"));
}

void GameModeController::AnalyticsMatchQuit() const {
    AnalyticsEventsExtensions::SendLevelFinishEvent(AnalyticsManager::Instance(), GetLevelFinishData("home_menu"));
}

// Sends no event; the parameters are only handed to DataManager.
void GameModeController::SaveDataForGameOpenAfterQuit() const {
    DataManager::Instance().SetLastMatchData(GetLevelFinishData("game_closed"));
}

EventParameters GameModeController::GetLevelFinishData(const char* result) const {
    const GameDataContainer& data = *GameManager::Instance().GameDataContainer;
    const RobotRatingInfo& player = PlayerRating();
    // The key of the score entry depends on the mode's _scoreType, so the same _score field
    // appears under different names. Play time loses its fraction: 95.8 seconds are reported as
    // 95.
    return {
        {"level_number", data.PlayedMatches()},
        {"level_count", data.LevelCount()},
        {"robot_index", data.RobotIndex()},
        {"game_mode", ExtensionsMethods::GetFormattedToAnalytics(EnumName(data.GameMode()))},
        {"level_arena", data.LevelArena()},
        {"place", GetPlayerTeamPlace()},
        {"deaths", player._deaths},
        {ToAnalyticsString(_config._scoreType), player._score},
        {"boosters", _boostersAmount},
        {"skin", data.Skin()},
        {"result", result},
        {"time", int(_playTime)},
        {"bp_level", data.BattlePassLevel()},
    };
}

} // namespace QuorvexGames::Valdrune
