#pragma once

#include "combat/Forward.h"
#include "core/behaviours/MyBehaviour.h"
#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

enum class RobotAI_State {
    None = 0,
    Spawn = 5,
    Advance = 6, ///< Walks at the best enemy.
    Idle = 10,
    Roam = 20,
    Flee = 25,
    Attack = 30,
    Chase = 35,
    Death = 40,
    Win = 45,
    Staggered = 50, ///< Waits for another walker to pass.
    Tease = 55,     ///< Circles a target at a distance.
    MoveForBattery = 60,
    MoveForBatteryAdvanced = 70, ///< For one so near that it will not stop to fight.
    BatteryRetreat = 80,
    BatteryRetreatFight = 90,
    BatteryRetreatIdle = 91,
    Tutorial_Idle = 100,
    Tutorial_Patrol = 110,
    Tutorial_Attack = 120,
};
ENUM_NAMES(RobotAI_State, None, Spawn, Advance, Idle, Roam, Flee, Attack, Chase, Death, Win, Staggered, Tease,
           MoveForBattery, MoveForBatteryAdvanced, BatteryRetreat, BatteryRetreatFight, BatteryRetreatIdle,
           Tutorial_Idle, Tutorial_Patrol, Tutorial_Attack)

/// A bot's mind: a state machine that decides, late in each frame, where its robot goes. It only steers; the robot
/// fires by itself whenever it stands with a target. It starts when the robot is given control, and goes with its
/// release.
class RobotAI final : public MyBehaviour {
public:
    using Points = std::vector<Ref<Transform>>;

    Points _battleDestinationPoints; ///< `Initialize` takes them from the arena, when there is one.
    bool IsAggressive = false;
    /// Seconds that it waits before it fires at a target it has turned on. `Initialize` takes the global settings'.
    Vec2 ShootingBlockDurationRange{};

    /// Once the robot has its team.
    void Initialize(const ConfigRobotAISettings& config);

    RobotAI_State State() const { return _state; }
    /// Does nothing for the present state, and for an ignored one.
    void ChangeState(RobotAI_State state);
    void AddIgnoredState(RobotAI_State state) { _ignoredStates.push_back(state); }
    bool IsMoving() const { return _state != RobotAI_State::Idle && _state != RobotAI_State::Staggered; }

    /// Looks for something new to do, unless it is carrying batteries to safety.
    void OnRobotReady();
    void OnCollided(Robot&) { ChangeState(RobotAI_State::Staggered); }
    void StartTutorialIdle() { ChangeState(RobotAI_State::Tutorial_Idle); }
    void StartTutorialPatrol() { ChangeState(RobotAI_State::Tutorial_Patrol); }

private:
    // The machine.
    void OnLateUpdate() override;
    void TakePoints(const Arena& arena);
    void Enter();
    void Step();
    void OnRespawned();
    void OnKilled();
    void OnReleased();
    void BecomeReady(std::optional<float> avoidFightingFor = {});
    bool ShouldFlee() const;
    Task<> CheckCollisionAsync();
    bool IsTooClose(const Robot& other) const;

    // What the states share.
    static bool IsDeathMatch();
    /// The enemy that the present state is about. The bot hears of its death.
    void SetTarget(ITarget* target);
    void OnTargetDestroyed(const IDamageSource* killer);
    ITarget* MainTarget() const;
    void StartClock(float seconds) { _timeLeft = seconds; }
    /// Runs the clock for a frame.
    bool IsTimeUp();
    void WalkTo(Vec3 point, bool immediate);
    void Stand();
    bool HasReached(const Transform& point) const;
    /// Walks to `_destination`, and picks another of `points` on getting there.
    void Wander(const Points& points, bool immediate);

    // Combat.
    Robot* FindAdvanceTarget() const;
    bool TryToAttack(ITarget* target);
    void PrepareToFight();
    bool CheckCanHitTarget() const;
    bool IsInTeaseRange(ITarget& target) const;
    bool IsInTeaseRing(const Transform& point, ITarget& target) const;
    Transform* FindTeasePoint(ITarget& target) const;
    void BreakOff();
    void StepAdvance();
    void StepIdle();
    void StepRoam();
    void StepFlee();
    void StepAttack();
    void StepChase();
    void StepTease();

    // The resource brawl.
    bool IsRetreating() const;
    bool TryMoveForBattery();
    bool TryToMoveForBatteryAdvanced();
    bool GetDestinationToClosestBattery(float sqrLimit);
    void OnBatteriesChanged(int count);
    void StepMoveForBattery(float sqrLimit);
    void StepBatteryRetreat();
    void StepBatteryRetreatIdle();
    void StepBatteryRetreatFight();

    const ConfigRobotAISettings* _config = nullptr;
    Ref<Robot> _robot;
    Points _fleeDestinationPoints, _retreatPoints;
    std::vector<RobotAI_State> _ignoredStates;
    RobotAI_State _state = RobotAI_State::None;

    Ref<ITarget> _target;
    Ref<Transform> _destination;
    Ref<Transform> _teasePoint;
    Ref<Battery> _targetMoveBattery;
    TaskHandle _collisionCheck, _shootingBlock;
    float _timeLeft = 0;                     ///< Seconds for which the present state goes on.
    float _avoidFightingCurrentDuration = 0; ///< Seconds for which it starts no fight.
    float _hpToStopChase = 0;
    int _remainingKills = 0; ///< Until an aggressive bot seeks enemies out.
};

} // namespace QuorvexGames::Valdrune
