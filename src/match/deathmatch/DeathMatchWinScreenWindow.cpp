/*
 * Lays out the results table once with a fixed number of rows, and fills it from the final ranking
 * when a match ends. Filling also credits the player's cups, so it is more than display and
 * belongs once to each match. The ranking has to come sorted, because a record's index becomes its
 * place.
 */
#include "match/deathmatch/DeathMatchWinScreenWindow.h"

#include "combat/robot/Robot.h"
#include "data/DataManager.h"
#include "match/arenas/LevelManager.h"
#include "match/deathmatch/ConfigDeathMatch.h"
#include "match/modes/RobotRatingInfo.h"
#include "match/results/MatchEndRobotInfo.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

DeathMatchWinScreenWindow& DeathMatchWinScreenWindow::Build(GameObject& root) {
    // The table's capacity: a ninth robot would get no row.
    constexpr int places = 8;
    constexpr auto kind = MatchEndRobotInfo::Kind::DeathMatch;
    auto& window = root.AddComponent<DeathMatchWinScreenWindow>();
    const auto table = Ui::Column(window.BuildFrame(false), 16).Filling().Stretch();
    const auto header = Ui::Group(table, "Header").Height(70);
    MatchEndRobotInfo::BuildHeader(header.GetObject(), kind);
    for (int place = 1; place <= places; ++place) {
        const auto row = Ui::Group(table, fmt::format("Row{}", place)).Height(MatchEndRobotInfo::Height);
        // Added in order of place, so that index i of the list is place i + 1 when it is filled.
        window._matchEndRobotInfo.emplace_back(MatchEndRobotInfo::Build(row.GetObject(), kind));
        window._rows.push_back(row);
    }
    return window;
}

void DeathMatchWinScreenWindow::Exit(std::optional<int> multiplier) {
    LevelManager::Instance().UpdateMapData();
    BaseWinScreenWindow::Exit(multiplier);
}

void DeathMatchWinScreenIntroducer::IntroduceWinScreen(const ConfigDeathMatch& config,
                                                       const std::vector<RobotRatingInfo>& ranking, int playerPlace,
                                                       const MatchEarnings& earned) {
    DeathMatchWinScreenWindow& window = *UIManager::Instance().Get<DeathMatchWinScreenWindow>();
    const auto cupsOf = [&](int place) {
        // While the leaderboard is locked, the rows show no cups and the player is credited none,
        // as both go through here.
        return DataManager::Instance().IsLeaderboardUnlocked ? config.GetCupsAmountByPlace(place) : 0;
    };
    for (std::size_t i = 0; i < window._matchEndRobotInfo.size(); ++i) {
        MatchEndRobotInfo& row = *window._matchEndRobotInfo[i];
        // With 6 robots in the ranking, the rows for places 7 and 8 are hidden.
        if (i >= ranking.size()) {
            row.GetObject().SetActive(false);
            continue;
        }
        const RobotRatingInfo& record = ranking[i];
        const int place = int(i) + 1;
        row.Show({.Place = place,
                  .Nickname = record.Robot->_nickname,
                  .IsPlayer = record.IsPlayer,
                  .HasWon = true,
                  .Kills = record._score,
                  .Deaths = record._deaths,
                  .Third = record.Robot->GetAmountOfDamageDealt(),
                  .Cups = cupsOf(place)});
    }
    // Uses the same lookup as the table, so the credited amount matches the player's row.
    MatchPayout::AddCups(cupsOf(playerPlace));
    window.Initialize({.Earned = earned,
                       .Title = config.GetPlaceInMatchTitleByPlaceValue(playerPlace),
                       .IsVictory = playerPlace <= 3});
}

} // namespace QuorvexGames::Valdrune
