#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"
#include "core/pools/IPool.h"
#include "data/GameEnums.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

class Arena;
class Battery;
class GameDataContainer;
class GameModeController;
class HealthPack;
class IPartsBuilder;
class KillsInMatchDataProvider;
class PoolsService;
class Robot;
struct TraitsStatsContainer;
class RobotFactory;
class TeamMatchConfigManager;
struct RobotPartLevelsData;

/// Runs a match from the choice of mode to the way home, and keeps the lists of what is in it.
class GameManager final : public SceneSingleton<GameManager>, public ISubscriber {
public:
    Event<> OnMatchStart;       ///< Once the robots stand in the arena, before the countdown.
    Event<int> OnMatchEnd;      ///< With the place of the player, or of the player's team.
    Event<int> OnEnemyKilled;   ///< With the player's kills in this match.
    Event<int> OnWallDestroyed; ///< With the walls that the player destroyed in this match.
    Event<> OnOneShotEnemy;
    Event<int> OnDamagedAllEnemies; ///< With their number, on every hit from then on.
    Event<> OnPlayerAssist;
    Event<float> OnMostDamageInMatch; ///< With the damage, when nobody dealt more than the player.

    // For the features above the match, which the composition connects.
    Event<const Arena&> OnPlayStarted;             ///< When the countdown has ended.
    Event<TraitsStatsContainer&> OnPlayerStatsDue; ///< For bonuses to be added, as the player's robot is made.
    Event<> OnEquipmentReportDue; ///< A moment into a match, once the hangar is known: skin and boosters are reported.
    Event<> OnReset;              ///< When a match has been cleared away, and on every `Home`.

    Message CurrentGameState = Message::Home; ///< The last message, but for a change of the screen's size.
    bool IsGameplay = false;                  ///< From the end of the countdown to the end of the match.
    bool IsNotDamagedInMatch = true;          ///< Both are about the player's robot, which clears them.
    bool IsNotDamageDealtInMatch = true;
    bool IsTutorialMaskActive = false;
    GameMode _gameMode = GameMode::DeathMatch; ///< Of the current or last match.
    float DebugMatchTime = 0;                  ///< Seconds; above 0 it is the length of every match.

    // Set by the composition, which owns them.
    Valdrune::PoolsService* PoolsService = nullptr;
    IPartsBuilder* PartsBuilder = nullptr;
    RobotFactory* _robotFactory = nullptr;
    IPool<HealthPack>* _healthPacksPool = nullptr;
    IPool<Battery>* _batteriesPacksPool = nullptr;
    Valdrune::GameDataContainer* GameDataContainer = nullptr;
    KillsInMatchDataProvider* _killsInMatchDataProvider = nullptr;

    GameManager();
    ~GameManager() override;

    void Reaction(Message message, const Parameters& parameters) override;

    /// Places one of the mode's arenas and starts a match in it. Throws for any other.
    void SetGameMode(GameMode mode, const Template<Arena>& arena);
    /// The same in any arena; analytics know it by that name.
    void StartMatch(GameMode mode, const Template<Arena>& arena, const std::string& arenaName);
    static void SendMapIntroduceEvent(int mapLevel);
    /// Does nothing unless a match is in play, so a match ends once.
    void MatchEnd();
    /// Clears the match away, with everything that it has pending.
    void Reset();
    /// Of the current or last match; null before the first.
    GameModeController* CurrentController() const { return _currentGameModeController.get(); }

    /// The levels of one bot: near the player's, and in total the same or one less.
    RobotPartLevelsData AutoLevelRobot() const;

    // What is in the match.
    /// In the order they were made, the player's included.
    const std::vector<Ref<Robot>>& CurrentRobots() const { return _currentRobots; }
    const std::vector<Ref<Battery>>& LiveBatteries() const { return _liveBatteries; }
    /// Throws for one that is registered already.
    void RegisterRobot(Ref<Robot> robot);
    /// Has the object destroyed when the match is cleared away.
    void RegisterClearedObject(GameObject& object) { _clearOnReset.emplace_back(object); }
    void AddNewBattery(Ref<Battery> battery) { _liveBatteries.push_back(battery); }
    void RemoveBattery(const Battery& battery);

    // The player's feats.
    void EnemyKilled(int kills) { OnEnemyKilled.Raise(kills); }
    void SetupDestroyedWallsCount() { OnWallDestroyed.Raise(++_numberOrDestroyedWallsInMatch); }
    void SetupOneShotEnemyData() { OnOneShotEnemy.Raise(); }
    void SetupDamagedEnemiesData(const Robot& robot);
    void IncreaseAssistForPlayer();

private:
    static constexpr float SkinsAndBoosterEventsDelay = 1; ///< Seconds.

    void OnCreated() override;
    void OnUpdate() override;

    void SetupMatch();
    float GetMatchDuration() const;
    Task<> StartAsync(CancellationToken token);
    Task<> GiveBackMatchMemoryAsync();
    void Preinit();
    void StopRobotsAndShowResult();
    void ReportMostDamage();
    void SendLevelAnalyticsStart();
    void SendLevelAnalyticsFinish();
    void SendLevelAnalyticsQuit();
    void ClearMatchObjects();
    void ClearPools();

    std::unique_ptr<GameModeController> _currentGameModeController;
    CancellationSource _matchCanceller; ///< Ends whatever the match has pending.
    std::unique_ptr<TeamMatchConfigManager> _teamRules;
    std::vector<Ref<Robot>> _currentRobots;
    std::vector<const Robot*> _damagedEnemiesInMatch;
    std::vector<Ref<GameObject>> _clearOnReset;
    std::vector<Ref<Battery>> _liveBatteries;
    int _numberOrDestroyedWallsInMatch = 0;
};

} // namespace QuorvexGames::Valdrune
