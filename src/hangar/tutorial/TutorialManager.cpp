/*
 * Runs the fight half of the first-run tutorial, from the player's spawn to the setup of the first
 * real match. RunAsync brings on one enemy after the other and then a health pack, while the
 * player's way through two triggers first turns on the detect area and finally ends the tutorial.
 * OnLateUpdate points the marker, arrow and compass at the current goal. TutorialFinished is the
 * way out, reached by the second trigger or a skip message, and _inProgress makes it act once.
 */
#include "hangar/tutorial/TutorialManager.h"

#include "combat/ai/RobotAI.h"
#include "combat/detection/DetectArea.h"
#include "combat/parts/ConfigMergeSettings.h"
#include "combat/player/CameraManager.h"
#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "combat/robot/RobotFactory.h"
#include "core/bus/EventManager.h"
#include "core/util/ExtensionMethods.h"
#include "data/DataManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/navigation/NavAgent.h"
#include "hangar/skins/ConfigSkin.h"
#include "hangar/tutorial/ConfigTutorialManager.h"
#include "match/GameManager.h"
#include "match/arenas/Arena.h"
#include "match/arenas/GameModeInfo.h"
#include "match/arenas/LevelManager.h"
#include "match/pickups/HealthPack.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/TutorialAnalyticsExtensions.h"
#include "ui/behaviours/Relays.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr int PlayerTeam = 1, EnemyTeam = 2;

void SendStep(int step, const char* name) {
    TutorialAnalyticsExtensions::SendTutorialEvent(Common::Analytics::AnalyticsManager::Instance(), step, name,
                                                   TutorialType::MergeAndGameplay);
}

// Serves the player and the enemies alike. Only one of the two detect sizes is used: the radius
// for a sphere, the vector for any other type.
void Deploy(Robot& robot, const Transform& spawn, int team, float detectRadius, Vec3 detectSize) {
    robot.InitStatsContainer({robot});
    robot.Agent().Warp(spawn.Position());
    robot.GetTransform().SetRotation(spawn.Rotation());
    robot.SetTeam(team);
    robot.SetControllable(true);
    const RobotDetectAreaType type = ConfigSettings::Instance()._detectAreaType;
    robot.SetupDetectAreaByType(type);
    if (type == RobotDetectAreaType::Sphere)
        robot._detectArea->SetRadius(detectRadius);
    else
        robot._detectArea->SetSize(detectSize);
}

} // namespace

void TutorialManager::OnCreate() {
    EventManager::Instance().AddSubscriber(this);
    _needToCheckAppQuit = DataManager::Instance().TutorialMergeAndGameplayQuitted == 0;
    _trigger1->Entered.Subscribe(this, &TutorialManager::Trigger1);
    _trigger2->Entered.Subscribe(this, &TutorialManager::TutorialFinished);
}

void TutorialManager::Init(RobotFactory& robotFactory, IPool<HealthPack>& healthPacksPool) {
    _robotFactory = &robotFactory;
    _healthPacksPool = &healthPacksPool;
    const ConfigTutorialManager& config = ConfigTutorialManager::Instance();

    Robot& robot = robotFactory.Create(
        true, DataManager::Instance().PlayerNickname, ConfigMergeSettings::Instance().GetPlayerRobotConfig(),
        ConfigSkinManager::Instance().GetCurrentPlayerSkin(), true, 0, LevelManager::Instance().Arena.Get(), false);
    _playerRobot = robot;
    Deploy(robot, *_playerSpawn, PlayerTeam, config._playerDetectRadius, config._playerDetectSize);
    robot._detectArea->GetObject().SetActive(false);
    Player::Instance().InitTutorial();

    CameraManager& cameras = CameraManager::Instance();
    cameras.SetConfineCollider(_cameraConfineCollider.Get());
    cameras.GetCameraByGameMode(config._gameModeForTutorialMatch).GetObject().SetActive(true);

    // An enemy that walks through a trigger must not move the tutorial on, so both answer to the
    // player's robot alone.
    _trigger1->SetCanOnlyBeTriggeredBy(&robot.GetObject());
    _trigger2->SetCanOnlyBeTriggeredBy(&robot.GetObject());
    // Comes on once the health pack is released, so the exit cannot be used before the fights are
    // over.
    _trigger2->GetObject().SetActive(false);
    for (const auto& text : {_text_StopToShoot, _text_Heal, _text_GoHere})
        text->SetActive(false);
    _inProgress = true;
    Run(RunAsync());
}

Task<> TutorialManager::RunAsync() {
    co_await FightAsync(SpawnEnemy("Enemy 1", *_enemy1Spawn, false));
    SendStep(6, "kill_first_enemy");
    // Made only when the wait for the first enemy's death has ended, so the two are never fought
    // together.
    co_await FightAsync(SpawnEnemy("Enemy 2", *_enemy2Spawn, true));
    SendStep(7, "kill_two_enemies");
    PickUpHealthPack();
}

Robot& TutorialManager::SpawnEnemy(const char* nickname, const Transform& spawn, bool patrols) {
    const ConfigTutorialManager& config = ConfigTutorialManager::Instance();
    Robot& enemy = _robotFactory->Create(false, nickname, config.GetTutorialRobotData(),
                                         *ConfigSkinManager::Instance()._defaultSkin, false, 0,
                                         LevelManager::Instance().Arena.Get(), false);
    _enemies.emplace_back(enemy);
    _goal = enemy.GetTransform();
    Deploy(enemy, spawn, EnemyTeam, config._enemyDetectRadius, config._enemyDetectSize);

    auto& mind = enemy.GetObject().AddComponent<RobotAI>();
    mind._battleDestinationPoints = _patrolPoints;
    mind.Initialize(*config._configRobotAISettingsForTutorialRobots);
    for (const RobotAI_State state : config._ignoredStatesForTutorialRobots)
        mind.AddIgnoredState(state);
    if (patrols)
        mind.StartTutorialPatrol();
    else
        mind.StartTutorialIdle();
    return enemy;
}

// The Ref is taken by value, because a coroutine can go on after the caller's arguments are gone.
Task<> TutorialManager::FightAsync(Ref<Robot> enemy) {
    co_await WaitUntil([enemy] { return enemy->IsDead; });
    // The removal is started but not awaited, so the next enemy does not wait for the wreck to be
    // cleared, which takes 2 seconds by default.
    Run(After(Delay(ConfigTutorialManager::Instance()._clearDebrisDelay), [this, enemy] {
        // Off the list first, so TutorialFinished cannot release the same robot again.
        std::erase(_enemies, enemy);
        enemy->Release();
    }));
}

void TutorialManager::PickUpHealthPack() {
    HealthPack& pack = _healthPacksPool->Take();
    pack.GetTransform().SetPosition(_healtfPackSpawn->Position());
    pack.DisableFullHpCheck();
    _goal = _healtfPackSpawn;
    _text_StopToShoot->SetActive(false);
    _text_Heal->SetActive(true);

    pack.Released.Subscribe(this, [this, &pack] {
        // The pack comes from a pool, so the handler takes itself off at once and a later use of
        // the same pack does not repeat this step.
        pack.Released.Unsubscribe(this);
        _goal = _trigger2->GetTransform();
        _text_Heal->SetActive(false);
        _text_GoHere->SetActive(true);
        _trigger2->GetObject().SetActive(true);
        SendStep(8, "health_picked_up");
    });
}

void TutorialManager::Trigger1() {
    _hasReachedFirstArea = true;
    _text_StopToShoot->SetActive(true);
    _playerRobot->_detectArea->GetObject().SetActive(true);
    UIManager::Instance().ToggleWindow(WindowType::Tutorial, false);
}

// The first trigger is the goal until it is reached, even if _goal already holds an enemy.
const Transform& TutorialManager::Goal() const {
    return _hasReachedFirstArea ? *_goal : _trigger1->GetTransform();
}

void TutorialManager::OnLateUpdate() {
    if (!_inProgress)
        return;
    constexpr float Near = 34; // From here on the goal itself is plain to see.
    // World units: over a place, and over a robot, whose plate would cover the arrow lower down.
    constexpr float ArrowHeight = 19, ArrowHeightOverRobot = 30;
    const Vec3 player = Flat(_playerRobot->Position()), goal = Flat(Goal().Position());
    _goalMarker->SetPosition(goal);
    // A robot as the goal is told by the address of its transform. Its arrow hangs 30 above the
    // ground point, and one over a pack or a trigger 19.
    const bool isRobot = std::ranges::any_of(
        _enemies, [&](const Ref<Robot>& enemy) { return enemy && &enemy->GetTransform() == &Goal(); });
    _goalArrow->SetPosition(goal + Axis::Up * (isRobot ? ArrowHeightOverRobot : ArrowHeight));
    _compass->SetPosition(player);
    _compass->SetRotation(LookRotation(goal - player));
    // Squares are compared to avoid a root. The limit is 34 * 34 = 1156, so at a distance of 30
    // (900) the compass is hidden, and at 40 (1600) it shows.
    _compass->GetObject().SetActive(SqrDistance(player, goal) > Near * Near);
}

void TutorialManager::Reaction(Message message, const Parameters&) {
    if (message == Message::SkipTutorial)
        TutorialFinished();
}

void TutorialManager::TutorialFinished() {
    if (!std::exchange(_inProgress, false))
        return;
    // Must come before the releases: RunAsync could otherwise bring on another enemy, and a
    // pending wreck removal could release a robot a second time.
    StopTasks();
    // A skip before Trigger1 would otherwise release the robot with its area switched off.
    _playerRobot->_detectArea->GetObject().SetActive(true);
    _playerRobot->Release();
    for (const auto& enemy : std::exchange(_enemies, {}))
        enemy->Release();
    _healthPacksPool->Clear();
    GameManager::Instance().Reset();
    GetObject().SetActive(false); // Its ground and its light must be gone before the next arena's come.
    GetObject().Destroy();

    // The demonstration's loop leaves before the flag is set, so this run does not mark the
    // tutorial as done.
    if (ConfigSettings::Instance()._loopGameAfterTutorial)
        return ExtensionMethods::RestartAndroid();
    DataManager::Instance().BaseTutorialState = 1;
    SetupTutorialMatch();
}

// Called after Destroy, and uses the config and the managers but none of this object's fields.
void TutorialManager::SetupTutorialMatch() {
    const ConfigTutorialManager& config = ConfigTutorialManager::Instance();
    const GameModeInfo mode = LevelManager::Instance().GetData(config._gameModeForTutorialMatch);
    GameManager::Instance().SetGameMode(config._gameModeForTutorialMatch,
                                        mode.Arenas.at(config._arenaIndexForTutorialMatch)->Arena());
}

void TutorialManager::OnApplicationPause(bool isPaused) {
    // Covers the fight with the same record that the merge half writes, and likewise keeps a value
    // that was set before OnCreate.
    if (_inProgress && _needToCheckAppQuit)
        DataManager::Instance().TutorialMergeAndGameplayQuitted = isPaused ? 1 : 0;
}

} // namespace QuorvexGames::Valdrune
