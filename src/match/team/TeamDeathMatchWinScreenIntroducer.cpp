/*
 * Turns the ratings of a finished team match into the contents of the result window. The
 * constructor splits the records into two teams, sorts each by place and stores the player's
 * place; `IntroduceWinScreen` then fills the window from that state. `GetPlaceInTeam` ranks within
 * a team, `GetStatisticPlace` across both. Filling also adds experience and cups, so a second call
 * would add them again.
 */
#include "match/team/TeamDeathMatchWinScreenIntroducer.h"

#include "combat/robot/Robot.h"
#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "match/results/MatchEndRobotInfo.h"
#include "match/team/ConfigTeamDeathMatch.h"
#include "match/team/TeamDeathMatchController.h"
#include "match/team/TeamDeathMatchVictoryWindow.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr int MedalPlaces = 3;

// Below two deaths the merit stays undivided, which also keeps zero out of the division. With both
// dividers at 2, a score of 6, 4 assists and 4 deaths give (6 + 4 / 2) / (4 / 2) = 4.
float GetRobotKda(const RobotRatingInfo& robot, const ConfigTeamDeathMatch& config) {
    const float merit = float(robot._score) + float(robot._assists) / config._assistsDivider;
    return robot._deaths >= 2 ? merit / (float(robot._deaths) / config._deathsDivider) : merit;
}

// `Mvp` would fall through to the score, so both callers deal with it before they come here.
float StatisticOf(const RobotRatingInfo& robot, MedalTypes type) {
    switch (type) {
    case MedalTypes::Damage: return robot._damageDealt;
    case MedalTypes::KillStreak: return float(robot.KillStreak);
    case MedalTypes::Deaths: return float(robot._deaths);
    default: return float(robot._score);
    }
}

} // namespace

// The place is the team's size less the robots that this one beats: 3 beaten in a team of 5 give
// place 2. Robots are told apart by address, so `robot` must be the very record that `team` points
// to; a copy of the player's would beat itself.
int TeamDeathMatchWinScreenIntroducer::GetPlaceInTeam(const RobotRatingInfo& robot, const Records& team,
                                                      const ConfigTeamDeathMatch& config) {
    const float rating = GetRobotKda(robot, config);
    const auto isBeaten = [&](const RobotRatingInfo* other) {
        const float otherRating = GetRobotKda(*other, config);
        // Settles ratings that round to the same whole number; the player also wins on an equal
        // score. Ratings of 3.4 and 2.6 both round to 3, so the lower one beats the other if its
        // score is higher.
        const bool winsOnScore = robot.IsPlayer ? robot._score >= other->_score : robot._score > other->_score;
        return other != &robot &&
               (rating > otherRating || (RoundToInt(rating) == RoundToInt(otherRating) && winsOnScore));
    };
    return int(team.size() - std::ranges::count_if(team, isBeaten));
}

TeamDeathMatchWinScreenIntroducer::TeamDeathMatchWinScreenIntroducer(const TeamDeathMatchController& controller,
                                                                     const ConfigTeamDeathMatch& config)
    : _controller(controller), _config(config), _window(*UIManager::Instance().Get<TeamDeathMatchVictoryWindow>()) {
    // Only pointers are kept, so the controller's ratings must stay in place while this object is
    // used.
    for (const RobotRatingInfo& record : controller.Ratings())
        (record.Robot->Team == PlayerTeam ? _teamA : _teamB).push_back(&record);
    // The places are counted over a copy of the team, because the sort moves the pointers of the
    // original about while it asks for them. Robots that share a place keep the order of the
    // ratings.
    for (Records* team : {&_teamA, &_teamB})
        std::ranges::stable_sort(*team, {}, [&config, members = *team](const RobotRatingInfo* robot) {
            return GetPlaceInTeam(*robot, members, config);
        });
    _playerPlace = GetPlaceInTeam(controller.PlayerRating(), _teamA, config);
}

void TeamDeathMatchWinScreenIntroducer::IntroduceWinScreen() {
    const bool isVictory = _controller.GetPlayerTeamPlace() == 1;
    _window.Initialize({
        .Earned = {.Cash = MatchPayout::GetCash(_config._teamDeathMatchRewardData, _playerPlace),
                   .Gems = _config.GetGemsAmountByMatchResult(isVictory),
                   .Experience = MatchPayout::AddExperience(_controller.PlayerRating()),
                   .AdMultiplier = _config._matchRewardMultiplierForAd},
        .Title = _config.GetEndMatchWindowTitleByResult(isVictory),
        .IsVictory = isVictory,
        .PlayerTeamScore = _controller.GetTeamScoreByTeam(PlayerTeam),
        .EnemyTeamScore = _controller.GetTeamScoreByTeam(EnemyTeam),
    });
    FillRows(_window._infoTeamA, _teamA, isVictory);
    FillRows(_window._infoTeamB, _teamB, !isVictory);
    SetupPlayerPersonalStats();
    _window.SetScoreIcon(_config._scoreIcon);
}

void TeamDeathMatchWinScreenIntroducer::FillRows(const std::vector<Ref<MatchEndRobotInfo>>& rows, const Records& team,
                                                 bool hasWon) const {
    for (const auto& row : rows)
        row->GetObject().SetActive(false);
    for (int place = 1; const RobotRatingInfo* robot : team) {
        const int cups =
            DataManager::Instance().IsLeaderboardUnlocked ? _config.GetCupsAmountByPlace(place, hasWon) : 0;
        // Rows go by position, so robots that share a place still get a row each. `at` throws if
        // the team outnumbers the rows.
        MatchEndRobotInfo& row = *rows.at(place - 1);
        row.Show({.Place = place,
                  .Nickname = robot->Robot->_nickname,
                  .IsPlayer = robot->IsPlayer,
                  .HasWon = hasWon,
                  .Kills = robot->_score,
                  .Deaths = robot->_deaths,
                  .Third = robot->_assists,
                  .Cups = cups});
        if (robot->IsPlayer)
            MatchPayout::AddCups(cups);

        // The bots of a losing team come after all of the winners.
        const int mvpPlace =
            robot->IsPlayer ? _playerPlace : place + (hasWon ? 0 : int(_controller.Ratings().size()) / 2);
        for (const auto& [type, view] : _window.PersonalStats) {
            // With ten robots, the first bot of a losing team has an `mvpPlace` of 1 + 5 = 6 and
            // so no medal, while the player keeps the place within the team even after a loss.
            const int medal = GetStatisticPlace(*robot, type, mvpPlace);
            row.SetMedal(type, medal <= MedalPlaces ? _config.GetMedalIconByTypeAndPlace(type, medal) : Sprite());
        }
        ++place;
    }
}

// One plus the robots that are strictly better, so equals share the better place. Deaths are
// negated to rank fewer higher: -2 beats -4. For the player both sides are truncated, so a bot's
// 300.7 damage does not outrank the player's 300.2.
int TeamDeathMatchWinScreenIntroducer::GetStatisticPlace(const RobotRatingInfo& robot, MedalTypes type,
                                                         int mvpPlace) const {
    if (type == MedalTypes::Mvp)
        return mvpPlace;
    const auto merit = [&](const RobotRatingInfo& record) {
        const float value = StatisticOf(record, type);
        // The player is compared by whole points of damage.
        return type == MedalTypes::Deaths ? -value : robot.IsPlayer ? std::trunc(value) : value;
    };
    return 1 + int(std::ranges::count_if(_controller.Ratings(),
                                         [&](const auto& other) { return merit(other) > merit(robot); }));
}

void TeamDeathMatchWinScreenIntroducer::SetupPlayerPersonalStats() const {
    const RobotRatingInfo& player = _controller.PlayerRating();
    for (const auto& [type, view] : _window.PersonalStats) {
        const int place = GetStatisticPlace(player, type, _playerPlace);
        view._medalIcon->Sprite = view._medalEmptyIcon->Sprite = _config.GetMedalIconByTypeAndPlace(type, place);
        view._medalIcon->GetObject().SetActive(place <= MedalPlaces);
        view._medalEmptyIcon->GetObject().SetActive(place > MedalPlaces);
        if (type == MedalTypes::Mvp) {
            view._infoLabel->SetText(fmt::format("#{}", place));
            view._descriptionLabel->SetText(Localize(place == 1 ? _config._bestInTeamLocKey : _config._inTeamLocKey));
        } else {
            view._infoLabel->SetText(std::to_string(RoundToInt(StatisticOf(player, type))));
        }
    }
}

} // namespace QuorvexGames::Valdrune
