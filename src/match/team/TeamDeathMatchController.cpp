/*
 * Runs a team match on top of GameModeController: it spawns both teams, passes kills and battery
 * changes to the scoring handler, and opens or closes the windows that go with them. The score
 * lives in _teamMatchHandler, chosen once in the constructor, and is read back through
 * GetTeamScoreByTeam. Overrides that extend a step of the base class call the base first and then
 * add the team rules.
 */
#include "match/team/TeamDeathMatchController.h"

#include "combat/player/CameraManager.h"
#include "combat/robot/Robot.h"
#include "core/util/RandomExtensions.h"
#include "engine/base/Log.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/hud/WindowKilledBy.h"
#include "match/team/ConfigTeamDeathMatch.h"
#include "match/team/TeamDeathMatchWinScreenIntroducer.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

std::unique_ptr<TeamMatchHandler> CreateHandler(const ConfigTeamDeathMatch& config, float duration) {
    switch (config._scoreType) {
    case ScoreType::Kills: return std::make_unique<KillTeamMatchHandler>(config, duration);
    case ScoreType::BatteryPickups: return std::make_unique<BatteryPickupMatchHandler>(config, duration);
    }
    Fail("Unknown ScoreType");
}

} // namespace

// The handler gets its duration from the match context, not from _matchDuration in the
// configuration. The configuration is kept by reference and must outlive the controller.
TeamDeathMatchController::TeamDeathMatchController(const ConfigTeamDeathMatch& config, const MatchContext& context)
    : GameModeController(config, context),
      _config(config),
      _teamMatchHandler(CreateHandler(config, context.Duration)) {}

void TeamDeathMatchController::GameSetup() {
    GameModeController::GameSetup();
    CameraManager::Instance().GetCameraByGameMode(_config._gameMode).GetObject().SetActive(true);
}

const Arena::Points& TeamDeathMatchController::SpawnPointsOf(int team) const {
    return team == PlayerTeam ? _arena->_spawnPointsTeamA : _arena->_spawnPointsTeamB;
}

void TeamDeathMatchController::SpawnRobots() {
    // One list serves both teams, because spawned runs on from the first team into the second:
    // with 4 a side, the enemies take names 4 to 7.
    const std::vector<std::string> nicknames = ShuffledNicknames();
    // Drawn once, ahead of the loop, so that both teams follow the same decision.
    const bool botsWearSkins = SkinBudget::DrawWhetherBotsWearSkins();
    int spawned = 0;
    for (const int team : {PlayerTeam, EnemyTeam}) {
        const bool isFriendly = team == PlayerTeam;
        // A copy, so that the shuffle leaves the arena's own list in its order.
        Arena::Points points = SpawnPointsOf(team);
        RandomExtensions::Shuffle(points);
        // No more robots than points, which gives each robot of a team an entry of its own and
        // keeps points[i] in range.
        const int size = std::min(isFriendly ? _config._playerTeamSize : _config._enemyteamSize, int(points.size()));
        SkinBudget skins(botsWearSkins, size);
        for (int i = 0; i < size; ++i, ++spawned) {
            // The first robot of the friendly team is the player's; its start still varies, since
            // the points were shuffled.
            const bool isPlayer = isFriendly && i == 0;
            CreateRobot({.Team = team,
                         .IsPlayer = isPlayer,
                         .IsFriendly = isFriendly,
                         .Nickname = nicknames.at(spawned),
                         .AvoidancePriority = spawned,
                         .Start = *points[i]},
                        skins.Take(isPlayer));
        }
    }
}

Robot& TeamDeathMatchController::CreateRobot(const RobotOrder& order, const ConfigSkin& skin) {
    Robot& robot = GameModeController::CreateRobot(order, skin);
    // The handlers may hold the robot by reference because the events are its own members and
    // cannot be raised once it is gone.
    robot.DamageDealt.Subscribe(this,
                                [this, &robot](float damage) { GetRatingInfoByRobot(robot)._damageDealt += damage; });
    robot.NumberOfBatteriesChanged.Subscribe(this, [this, &robot](int batteries) {
        // A drop to 0 scores nothing. A change to another number makes one AddScores call,
        // whatever the number is.
        if (batteries != 0)
            _teamMatchHandler->AddScores(GetRatingInfoByRobot(robot));
    });
    return robot;
}

void TeamDeathMatchController::GameUpdate() {
    GameModeController::GameUpdate();
    _teamMatchHandler->UpdateMatchTime();
}

void TeamDeathMatchController::OnRobotDestroyed(Robot& victim, Robot& killer, const Assistants& assists) {
    GameModeController::OnRobotDestroyed(victim, killer, assists);
    // The player's own kill never counts as an assist too, and one kill gives at most one assist.
    if (!killer.IsPlayerRobot && std::ranges::any_of(assists, &IDamageSource::IsPlayerRobot))
        GameManager::Instance().IncreaseAssistForPlayer();
    if (victim.IsPlayerRobot) {
        UIManager::Instance().ToggleWindow(WindowType::KilledBy, true);
        UIManager::Instance().Get<WindowKilledBy>()->SetInfo(killer._nickname, _config._robotRespawnDuration);
    }
    _teamMatchHandler->OnRobotDestroyed(GetRatingInfoByRobot(victim), GetRatingInfoByRobot(killer));

    // Read after the handler has dealt with the kill, so that its points are included. At 5 to 5
    // nothing is raised; at 6 to 5 the event goes out, and again at each further kill by the
    // player's team while it leads.
    const int ours = GetTeamScoreByTeam(PlayerTeam), theirs = GetTeamScoreByTeam(EnemyTeam);
    if (killer.Team == PlayerTeam && ours > theirs)
        PlayerTeamDominating.Raise(ours, theirs);
}

void TeamDeathMatchController::Respawn(Robot& robot) {
    GameModeController::Respawn(robot);
    if (robot.IsPlayerRobot)
        UIManager::Instance().ToggleWindow(WindowType::KilledBy, false);
}

const Transform& TeamDeathMatchController::GetRespawnPoint(const Robot& robot) {
    return *Random::Pick(SpawnPointsOf(robot.Team));
}

int TeamDeathMatchController::GetPlayerTeamPlace() const {
    return GetTeamScoreByTeam(PlayerTeam) >= GetTeamScoreByTeam(EnemyTeam) ? 1 : 2;
}

void TeamDeathMatchController::GameEnd() {
    GameModeController::GameEnd();
    // The match can end while the player waits to respawn, with this window still open.
    UIManager::Instance().ToggleWindow(WindowType::KilledBy, false);
    TeamDeathMatchWinScreenIntroducer(*this, _config).IntroduceWinScreen();
}

} // namespace QuorvexGames::Valdrune
