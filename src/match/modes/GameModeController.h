#pragma once

#include "combat/damage/IDamageable.h"
#include "core/pools/IPool.h"
#include "engine/base/Math.h"
#include "match/modes/KillInfoModel.h"
#include "match/modes/RobotRatingInfo.h"
#include "platform/analytics/EventParameters.h"

namespace QuorvexGames::Valdrune {

class GameModeConfigBase;
class HealthPack;
class RobotFactory;

/// What a match is played with. All of it outlives the match.
struct MatchContext {
    Valdrune::Arena& Arena;
    RobotFactory& Factory;
    IPool<HealthPack>& HealthPacks;
    IPool<Battery>& Batteries;
    float Duration; ///< Seconds.
};

/// Keeps the rules of one match. This base has what all modes share: making robots, what follows a kill, the pickups
/// and the analytics. Nothing that it starts outlives `Reset`.
class GameModeController : public Object {
public:
    /// With the two best scores, after a kill by the player's side while that leads.
    Event<int, int> PlayerTeamDominating;
    /// With the victim and the killer, last of what the base does on a kill.
    Event<Robot&, Robot&> RobotDestroyed;

    // In the order of a match.
    void Reset();
    virtual void GameSetup();
    void GameStart();
    virtual void GameUpdate();
    /// Shows the result.
    virtual void GameEnd();

    /// 1 is the best.
    virtual int GetPlayerTeamPlace() const = 0;
    const std::vector<RobotRatingInfo>& Ratings() const { return _robotRating; }
    /// Throws for a robot that is not in the match. A kill may move the records.
    RobotRatingInfo& GetRatingInfoByRobot(const Robot& robot);
    const RobotRatingInfo& PlayerRating() const;

    void AnalyticsMatchStart() const;
    void AnalyticsMatchEnd() const;
    void AnalyticsMatchQuit() const;
    void SaveDataForGameOpenAfterQuit() const;

protected:
    struct RobotOrder {
        int Team;
        bool IsPlayer, IsFriendly;
        std::string Nickname; ///< Of a bot.
        int AvoidancePriority;
        const Transform& Start;
    };

    /// How many of the next bots wear a random skin.
    struct SkinBudget {
        int Left = 0;

        static bool DrawWhetherBotsWearSkins();
        SkinBudget(bool botsWearSkins, int robots);
        const ConfigSkin& Take(bool isPlayer);
    };

    GameModeController(const GameModeConfigBase& config, const MatchContext& context);

    virtual void SpawnRobots() = 0;
    virtual Robot& CreateRobot(const RobotOrder& order, const ConfigSkin& skin);
    virtual void OnRobotDestroyed(Robot& victim, Robot& killer, const Assistants& assists);
    virtual void Respawn(Robot& robot);
    virtual const Transform& GetRespawnPoint(const Robot& robot) = 0;
    static std::vector<std::string> ShuffledNicknames();

    const Ref<Arena> _arena;
    const float _matchDuration; ///< Seconds.
    std::vector<RobotRatingInfo> _robotRating;

private:
    KillInfoModel GetKillInfo(const Robot& victim, const Robot& killer, const Assistants& assists);
    Platform::EventParameters GetLevelFinishData(const char* result) const;
    /// The hesitation of the bots in the player's region, when it has one of its own.
    static std::optional<Vec2> RegionalShootingBlockDurationRange();

    Task<> RepeatWhileInPlay(Vec2 interval, void (GameModeController::*spawn)(), CancellationToken token);
    void SpawnHealthPack();
    void LaunchBattery();
    void DropBatteries(const Robot& victim);
    void StopSpawning();

    const GameModeConfigBase& _config;
    RobotFactory& _robotFactory;
    IPool<HealthPack>& _healthPacksPool;
    IPool<Battery>& _batteriesPool;
    CancellationSource _inPlay; ///< Ends the spawn loops and the pending respawns.
    float _playTime = 0;        ///< Seconds of game time.
    int _boostersAmount = 0;
    int _numberOfKillsInMatch = 0;
};

} // namespace QuorvexGames::Valdrune
