/*
 * Runs a match in which each robot is a team of its own. The records in _robotRating stay sorted
 * from best to worst: a kill changes the killer's record, sorts again and then refreshes the
 * board. Places are therefore just positions in that list, and the board, the win screen and the
 * rewards all rely on the order.
 */
#include "match/deathmatch/DeathMatchController.h"

#include "combat/player/CameraManager.h"
#include "combat/robot/Robot.h"
#include "core/services/ServicesProcessor.h"
#include "core/util/RandomExtensions.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Time.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/deathmatch/ConfigDeathMatch.h"
#include "match/deathmatch/DeathMatchWinScreenWindow.h"
#include "match/gems/GemsService.h"
#include "match/hud/GameplayWindow.h"
#include "match/results/MatchPayout.h"

namespace QuorvexGames::Valdrune {

DeathMatchController::DeathMatchController(const ConfigDeathMatch& config, const MatchContext& context)
    : GameModeController(config, context), _config(config), _clock(context.Duration, EndCountdown) {}

void DeathMatchController::GameSetup() {
    GameModeController::GameSetup();
    CameraManager::Instance().GetCameraByGameMode(GameMode::DeathMatch).GetObject().SetActive(true);
    // Without this the board's rows would not be filled until the first kill.
    OnRobotsRatingUpdated();
}

void DeathMatchController::SpawnRobots() {
    Arena::Points points = _arena->_spawnPoints;
    const int count = std::min(int(points.size()), ConfigSettings::Instance()._amountOfRobotsForMatch);
    const int playerSlot = Random::Range(0, count);
    RandomExtensions::Shuffle(points);
    const std::vector<std::string> nicknames = ShuffledNicknames();
    SkinBudget skins(SkinBudget::DrawWhetherBotsWearSkins(), count);
    for (int i = 0; i < count; ++i) {
        const bool isPlayer = i == playerSlot;
        // Teams are numbered from 1, one for each robot, and only the player's own robot counts as
        // friendly.
        CreateRobot({.Team = i + 1,
                     .IsPlayer = isPlayer,
                     .IsFriendly = isPlayer,
                     .Nickname = nicknames.at(i),
                     .AvoidancePriority = i + 1,
                     .Start = *points[i]},
                    skins.Take(isPlayer));
    }
}

void DeathMatchController::GameUpdate() {
    GameModeController::GameUpdate();
    if (_clock.Tick())
        GameManager::Instance().MatchEnd();
}

bool DeathMatchController::RanksAbove(const RobotRatingInfo& x, const RobotRatingInfo& y) {
    return std::tie(x._score, x.IsPlayer, x._lastKillTime) > std::tie(y._score, y.IsPlayer, y._lastKillTime);
}

void DeathMatchController::OnRobotDestroyed(Robot& victim, Robot& killer, const Assistants& assists) {
    GameModeController::OnRobotDestroyed(victim, killer, assists);
    RobotRatingInfo& record = GetRatingInfoByRobot(killer);
    ++record._score;
    record._lastKillTime = Time::Now();
    // Score and time must be written before this. The sort moves records about, so afterwards the
    // reference may name another robot's.
    std::ranges::stable_sort(_robotRating, RanksAbove);
    // A tie puts the player in front, so this can also be raised with equal scores, such as 5 and
    // 5.
    if (killer.IsPlayerRobot && _robotRating.front().IsPlayer && _robotRating.size() > 1)
        PlayerTeamDominating.Raise(_robotRating[0]._score, _robotRating[1]._score);
    OnRobotsRatingUpdated();
}

int DeathMatchController::GetPlayerTeamPlace() const {
    // The distance from the start of the list is the place: the first record gives 1. This needs
    // PlayerRating to refer to the element in the list, not to a copy.
    return int(&PlayerRating() - _robotRating.data()) + 1;
}

const Transform& DeathMatchController::GetRespawnPoint(const Robot& robot) {
    Arena::Points points = _arena->_spawnPoints;
    RandomExtensions::Shuffle(points);
    const float radius = ConfigSettings::Instance()._respawnClearRadius;
    // The first clear point of a shuffled list is a random clear one. The robot itself and the
    // dead do not block a point. If none is clear, the first of the shuffled points is used,
    // however close others are.
    const auto safe = std::ranges::find_if(points, [&](const Ref<Transform>& point) {
        return std::ranges::all_of(GameManager::Instance().CurrentRobots(), [&](const Ref<Robot>& other) {
            return other == &robot || other->IsDead ||
                   SqrDistance(other->Position(), point->Position()) >= radius * radius;
        });
    });
    return safe == points.end() ? *points.at(0) : **safe;
}

void DeathMatchController::OnRobotsRatingUpdated() const {
    constexpr int rows = GameplayWindow::RatingRows;
    // With fewer robots than rows, the lookup below would run past the end of the list.
    if (int(_robotRating.size()) < rows)
        return;
    for (int row = 0; row < rows; ++row) {
        // The last row is the player's, unless the player is on the board anyway.
        const int place = row == rows - 1 ? std::max(rows, GetPlayerTeamPlace()) : row + 1;
        // If there were 3 rows, a player in fifth place would give places 1, 2 and 5, and one in
        // second place 1, 2 and 3.
        const RobotRatingInfo& record = _robotRating[place - 1];
        GameplayWindow::Current().SetRatingRow(
            row, place, record.Robot->_nickname, record._score,
            ConfigSettings::Instance().GetKillFeedColorByPlayerState(record.IsPlayer));
    }
}

void DeathMatchController::GameEnd() {
    GameModeController::GameEnd();
    const int place = GetPlayerTeamPlace();
    // Cups are not among these earnings, as IntroduceWinScreen works them out from the place and
    // credits them itself.
    DeathMatchWinScreenIntroducer::IntroduceWinScreen(
        _config, _robotRating, place,
        {.Cash = MatchPayout::GetCash(_config._deathMatchRewardData, place),
         .Gems = ServicesProcessor::Instance().Get<GemsService>().CollectedCount(),
         .Experience = MatchPayout::AddExperience(PlayerRating()),
         .AdMultiplier = _config._adMultiplier});
}

} // namespace QuorvexGames::Valdrune
