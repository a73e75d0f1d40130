/*
 * Runs one match through its phases and carries out what follows a kill. GameSetup has the derived
 * mode spawn its robots, GameStart then hands over control and starts the pickup loops, GameUpdate
 * adds up play time, and GameEnd stops the spawning. CreateRobot ties the new robot to
 * OnRobotDestroyed and appends its record to _robotRating, which the kill handling and the rating
 * lookups depend on. The token of _inPlay is shared by the spawn loops and the delayed respawns,
 * so cancelling it once ends both.
 */
#include "match/modes/GameModeController.h"

#include "boosters/BoosterManager.h"
#include "boosters/BoostersContainer.h"
#include "combat/ai/RobotAI.h"
#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/PartBottom.h"
#include "combat/robot/AutoHealController.h"
#include "combat/robot/Robot.h"
#include "combat/robot/RobotFactory.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigRobotNicknames.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "hangar/skins/ConfigSkin.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"
#include "match/gems/GemsService.h"
#include "match/hud/GameplayWindow.h"
#include "match/modes/GameModeConfigBase.h"
#include "match/regions/MapService.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

GameModeController::GameModeController(const GameModeConfigBase& config, const MatchContext& context)
    : _arena(context.Arena),
      _matchDuration(context.Duration),
      _config(config),
      _robotFactory(context.Factory),
      _healthPacksPool(context.HealthPacks),
      _batteriesPool(context.Batteries) {}

void GameModeController::Reset() {
    _playTime = 0;
    _numberOfKillsInMatch = 0;
    _robotRating.clear();
    StopSpawning();
}

void GameModeController::GameSetup() {
    _boostersAmount = BoosterManager::Instance().BoostersContainer->GetCurrentActiveBoostersAmount();
    SpawnRobots();
    GameplayWindow::Current().ShowGameplay();
    GameplayWindow::Current().UpdateMatchTime(_matchDuration - 1);
}

void GameModeController::GameStart() {
    _playTime = 0;
    // Reset leaves the source cancelled, so the loops need a fresh token. OnRobotDestroyed later
    // takes the token for its respawns from the same source.
    const CancellationToken token = _inPlay.Renew();
    if (_config._spawnHealthPacks)
        Run(RepeatWhileInPlay(ConfigSettings::Instance()._healthPackSpawnDurationRange,
                              &GameModeController::SpawnHealthPack, token));
    if (_config._canSpawnBatteries)
        Run(RepeatWhileInPlay(_config._configBatteryPickups->_batterySpawnDurationRange,
                              &GameModeController::LaunchBattery, token));
    for (const Ref<Robot>& robot : GameManager::Instance().CurrentRobots())
        robot->SetControllable(true);
    ServicesProcessor::Instance().Get<GemsService>().CreateStartingEntities(*_arena);
    FeelManager::Instance().Play(FeelEvent::MatchStart);
}

void GameModeController::GameUpdate() {
    _playTime += Time::Delta();
}

void GameModeController::GameEnd() {
    StopSpawning();
}

// Compares by address, so two robots with the same nickname are still told apart. The reference
// points into the vector: do not keep it across CreateRobot, which may reallocate, or Reset, which
// clears the records.
RobotRatingInfo& GameModeController::GetRatingInfoByRobot(const Robot& robot) {
    for (RobotRatingInfo& record : _robotRating)
        if (record.Robot == &robot)
            return record;
    Fail("{} is not in the match", robot._nickname);
}

// Needs the player's robot to have been created since the last Reset; before that there is no
// record to find.
const RobotRatingInfo& GameModeController::PlayerRating() const {
    const auto record = std::ranges::find_if(_robotRating, &RobotRatingInfo::IsPlayer);
    if (record == _robotRating.end())
        Fail("The player is not in the match");
    return *record;
}

std::vector<std::string> GameModeController::ShuffledNicknames() {
    return ConfigManager::Master()._configRobotNicknames->Shuffled();
}

bool GameModeController::SkinBudget::DrawWhetherBotsWearSkins() {
    // The chance is a percentage. With 30, a draw of 0.25 becomes 25 and succeeds, while 0.4
    // becomes 40 and fails. The strict comparison means a chance of 0 cannot succeed even on a
    // draw of 0.
    return float(ConfigSkinManager::Instance()._botsSkinsChance) > Random::Value() * 100;
}

// The share is cut down to a whole number of bots: 25 percent of 10 robots leaves 2.
GameModeController::SkinBudget::SkinBudget(bool botsWearSkins, int robots)
    : Left(botsWearSkins ? ConfigSkinManager::Instance()._botsSkinsPercent * robots / 100 : 0) {}

const ConfigSkin& GameModeController::SkinBudget::Take(bool isPlayer) {
    const ConfigSkinManager& skins = ConfigSkinManager::Instance();
    if (isPlayer)
        return skins.GetCurrentPlayerSkin();
    // Tests the old value and then lowers it. With 2 left, the next two bots draw a random skin
    // and later ones get the default, while the count simply runs on below zero. The player
    // returns earlier and uses up nothing.
    return Left-- > 0 ? *Random::Pick(skins._skinConfigs) : *skins._defaultSkin;
}

// The bots of later regions are quicker on the trigger.
std::optional<Vec2> GameModeController::RegionalShootingBlockDurationRange() {
    // Without a level manager or its map service there is no region to ask, and CreateRobot then
    // leaves the range of the AI as it is.
    const LevelManager* levels = LevelManager::TryInstance();
    if (!levels || !levels->MapService)
        return std::nullopt;
    const RegionsConfig& regions = levels->MapService->Regions;
    // Levels outside the configured maps use the nearest one: with 8 maps, level 11 reads region 8
    // and level 0 reads region 1. There must be at least one map, because std::clamp needs its
    // lower bound not to exceed the upper.
    const int level = std::clamp(levels->CurrentMapLevel(), 1, regions.GetNumberOfMaps());
    return regions.GetRegion(level)._aiShootingBlockDurationRange;
}

Robot& GameModeController::CreateRobot(const RobotOrder& order, const ConfigSkin& skin) {
    GameManager& game = GameManager::Instance();
    const bool isPlayer = order.IsPlayer;
    // For the player, the nickname and avoidance priority in the order are ignored: the name comes
    // from the saved data and the priority is 0.
    Robot& robot = _robotFactory.Create(
        isPlayer, isPlayer ? DataManager::Instance().PlayerNickname.Get() : order.Nickname,
        isPlayer ? ConfigMergeSettings::Instance().GetPlayerRobotConfig() : game.AutoLevelRobot(), skin,
        order.IsFriendly, isPlayer ? 0 : order.AvoidancePriority, _arena.Get(), _config._canSpawnBatteries);
    game.RegisterRobot(robot);
    // A death without a damage source is passed on with the robot as its own killer, because
    // OnRobotDestroyed takes references and cannot be given null.
    robot.Destroyed.Subscribe(this, [this, &robot](IDamageSource* killer, const Assistants& assists) {
        OnRobotDestroyed(robot, killer ? Robot::Of(*killer) : robot, assists);
    });
    robot.SetTeam(order.Team);
    if (!isPlayer) {
        RobotAI& mind = robot.GetObject().AddComponent<RobotAI>();
        mind.Initialize(*_config._botLogics);
        // Set after Initialize so that the region's range has the last word.
        if (const auto hesitation = RegionalShootingBlockDurationRange())
            mind.ShootingBlockDurationRange = *hesitation;
    }
    _robotRating.push_back({.Robot = robot, .IsPlayer = isPlayer});
    if (_config._selfHealForRobots)
        robot.GetObject().AddComponent<AutoHealController>().Init(robot,
                                                                  ConfigSettings::Instance()._selfHealPercentPerSecond);
    robot.Agent().Warp(order.Start.Position());
    robot.GetTransform().SetRotation(order.Start.Rotation());

    TraitsStatsContainer stats{robot};
    // Raised before InitStatsContainer, so that listeners get the player's container before the
    // robot is initialized with it.
    if (isPlayer)
        GameManager::Instance().OnPlayerStatsDue.Raise(stats);
    robot.InitStatsContainer(stats);
    robot._bottom->EnableAdditionalAnimators(false);
    return robot;
}

void GameModeController::OnRobotDestroyed(Robot& victim, Robot& killer, const Assistants& assists) {
    if (killer.IsPlayerRobot)
        GameManager::Instance().EnemyKilled(++_numberOfKillsInMatch);
    GameplayWindow::Current().AddKillInfo(GetKillInfo(victim, killer, assists));
    if (_config._canSpawnBatteries)
        DropBatteries(victim);
    // The delay hangs on the match token, and both the gameplay state and the robot are checked
    // again when it ends, since either may have gone in the meantime.
    Run(After(Delay(_config._robotRespawnDuration, _inPlay.Token()), [this, robot = Ref(&victim)] {
        if (GameManager::Instance().IsGameplay && robot)
            Respawn(*robot);
    }));
    RobotDestroyed.Raise(victim, killer);
    // Looked up only now because a listener of RobotDestroyed may have moved the records. During
    // that event _deaths does not yet include this death.
    ++GetRatingInfoByRobot(victim)._deaths;
}

// Besides building the feed line this credits the assist, so it must run exactly once for a kill.
KillInfoModel GameModeController::GetKillInfo(const Robot& victim, const Robot& killer, const Assistants& assists) {
    KillInfoModel info{.Killer = killer._nickname, .Victim = victim._nickname};
    if (killer.IsPlayerRobot)
        info.Type = KillViewType::PlayerOnTheLeft;
    else if (victim.IsPlayerRobot)
        info.Type = KillViewType::PlayerOnTheRight;

    // Only the first assistant on the killer's team is named and credited. If the player comes
    // second in that list, it gets neither the assist nor the PlayerAssistant view. When the
    // player does come first, that view replaces the one chosen above.
    if (const auto first = std::ranges::find(assists, killer.Team, &IDamageSource::Team); first != assists.end()) {
        const Robot& assistant = Robot::Of(**first);
        ++GetRatingInfoByRobot(assistant)._assists;
        info.Assistant = assistant._nickname;
        if (assistant.IsPlayerRobot)
            info.Type = KillViewType::PlayerAssistant;
    }
    return info;
}

void GameModeController::Respawn(Robot& robot) {
    robot.Respawn(GetRespawnPoint(robot));
}

} // namespace QuorvexGames::Valdrune
