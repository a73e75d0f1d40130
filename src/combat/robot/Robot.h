#pragma once

#include "combat/damage/EffectsData.h"
#include "combat/damage/IDamageable.h"
#include "combat/parts/RobotPartLevelsData.h"
#include "combat/robot/TraitsStatsContainer.h"
#include "core/pools/PoolableObject.h"
#include "engine/base/OrderedMap.h"

namespace QuorvexGames::Valdrune {

enum class RobotDetectAreaType;

enum class BotMovementType {
    DirectController = 0, ///< The joystick moves its character controller.
    PathAgent = 10,       ///< Its agent walks it to destinations.
};

struct RobotStatistic {
    int AmountOfDamageDealt = 0;
};

/// The battle actor, the player's or a bot's. It is built by the `RobotFactory` for one match. While it is alive and
/// controllable it moves as it is told, turns its top to its target, and fires whenever it stands still.
class Robot final : public PoolableObject, public ITarget, public IDamageable, public IDamageSource {
public:
    // Its release drops the subscribers of these and of its interfaces' events, except `InvincibilityChanged`.
    Event<> OnShot;
    Event<> HiddenOnMatchEnded;
    Event<float> DamageReceived;
    Event<float> InternalUIFadedOut; ///< With the seconds that it takes.
    Event<> OnHeal;
    Event<int> NumberOfBatteriesChanged;
    Event<> Respawned;
    Event<bool> ControlEnabled;
    Event<bool> InvincibilityChanged;

    // Where its widgets hang: rectangles on its own canvas.
    Ref<Transform> _anchorAmmoInfo, _anchorHealthBar, _anchorNickname, _anchorBatteryInfo;
    Ref<Transform> _anchorFragMarker, _anchorInvisibleStatus;
    Ref<CanvasGroup> _plate;          ///< Holds those rows; moved, shrunk and faded where robots crowd.
    Ref<Transform> _anchorDamageText; ///< In the world.
    Ref<ParticleSystem> _healContinuousVFX;

    RobotPartLevelsData PartLevelsData;
    Ref<PartBottom> _bottom;
    Ref<PartTop> _top;
    Ref<DetectArea> _detectArea; ///< The one in use.
    Ref<ITarget> CurrentTarget;  ///< As of the last aim.
    BotMovementType _botMovementType = BotMovementType::DirectController;
    bool _shootingBlockedByAI = false;
    std::vector<Ref<GameObject>> _boosterEntities; ///< Hidden while it is dead.

    bool _playersTeammate = false; ///< True for the player's own robot too.
    Ref<CoverArea> _currentCoverArea;
    bool _shotRecently = false; ///< Which gives it away in cover.

    static Robot& Build(GameObject& root);
    /// Every source of damage is a robot.
    static Robot& Of(IDamageSource& source) { return static_cast<Robot&>(source); }

    // Life cycle.
    void Init() override;
    void Release() override;
    void Setup(const RobotPartLevelsData& levels) { PartLevelsData = levels; }
    void SetBottom(PartBottom& bottom);
    void SetTop(PartTop& top);
    void SetTeam(int team) { Team = team; }
    /// Alive, at full health and ready to move.
    void Reset();
    bool IsControllable() const { return _isControllable; }
    void SetControllable(bool isControllable);
    void MatchStopped();
    /// Also makes it invincible.
    void FadeOutInternalUI(float duration);
    /// Whole and standing, even when it was dead.
    void ClearForMatchEndView();

    RobotGun& Gun() const { return *_gun; }
    NavAgent& Agent() const { return *_agent; }
    NavObstacle& Obstacle() const { return *_obstacle; }

    // Detection.
    void SetupDefaultDetectArea();
    /// Leaves the area's size as it is.
    void SetupDetectAreaByType(RobotDetectAreaType detectAreaType);
    void SetupAttackVisualization();

    // Movement. A dead robot ignores orders.
    bool HasInput() const { return _hasInput; }
    /// `bearing` is in degrees.
    void Input_Set(bool hasInput, float bearing);
    /// Unless `immediate`, a robot that is under way walks to the end of its path first.
    void Input_SetDestination(bool hasInput, Vec3 destination, bool immediate);
    void Input_ForceStop();
    /// Stands, as an obstacle to the others.
    void Stop();
    void CancelDestination() { _pendingDestination.Stop(); }

    // Health.
    std::optional<int> TargetTeam() const override { return Team; }
    IDamageable& Damageable() override { return *this; }
    GameObject& SceneObject() const override { return GetObject(); }
    void TakeDamage(float damage, IDamageSource& source, bool isCriticalDamage, bool canVisualReactToDamage) override;
    void Die() override;
    void Respawn(const Transform& respawnTransform);
    void SetupHp();
    /// Never kills.
    void SetCurrentHp(float value);
    void Heal(float health, bool playParticles);
    bool IsInvincible() const { return _isInvincible; }
    void SetInvincible(bool isInvincible);
    /// While these last it also finds no targets and is none.
    void EnableInvincibility();
    void DisableInvincibility();
    void SetShieldStatus(bool isActive) { _isShieldActive = isActive; }
    void AddShootingMechanicEffect(IDamageSource& source, std::unique_ptr<IShootingMechanicEffect> effect) override;
    void ClearShootingMechanicEffects() { _shootingMechanicEffects.Dispose(); }

    // Stats; bonuses and chances are in percent, and 0 until they are given.
    /// Also recomputes its health.
    void InitStatsContainer(const TraitsStatsContainer& container);
    /// The robot's own record, for traits and boosters to change. Its release clears it.
    TraitsStatsContainer& Stats() { return _traitsStatsContainer; }
    float CurrentDamage() const;
    float BonusDamagePercent() const { return _traitsStatsContainer.BonusDamagePercents; }
    float BonusHpPercents() const { return _traitsStatsContainer.BonusHpPercents; }
    float BonusMoveSpeed() const { return _traitsStatsContainer.BonusMoveSpeedPercents; }
    float AdditionalReloadSpeedPercent() const { return _traitsStatsContainer.BonusReloadSpeedPercents; }
    float CriticalDamageChance() const { return _traitsStatsContainer.CriticalChance; }
    float CriticalDamagePercent() const { return _traitsStatsContainer.CriticalDamage; }
    float DamageDodgeChance() const { return _traitsStatsContainer.DamageDodgeChance; }
    float DamageReturnPercent() const { return _traitsStatsContainer.DamageReturnPercents; }
    float FullReloadChance() const { return _traitsStatsContainer.FullReloadChance; }
    float OneShotChance() const { return _traitsStatsContainer.OneShotChance; }
    int GetAmountOfDamageDealt() const { return _robotStatistic.AmountOfDamageDealt; }
    void IncreaseAmountOfDamageDealt(int amount);

    // What it carries and shows.
    int NumberOfBatteries() const { return _numberOfBatteries; }
    void SetNumberOfBatteries(int number);
    void BatteryUp();
    void ShowGemVFX();
    void ShowBatteryPickUpVFX();
    void AddFragMarker();
    void ReleaseFragMarkers();
    void SetBoosterEntitiesActiveStatus(bool isActive);
    void SetInfoVisibilityState(bool isVisible);
    void SetInvisibleStatusMarker(bool isShown);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Move();
    void Aim();
    void Shoot();
    void Animate();
    void StopWalkAnimation();
    Task<> SetDestinationAsync();
    void WakeAgent();

    void UseDetectArea(DetectArea& area);
    void ResetParts();
    void SpawnAnimationEnd();
    void Reveal();

    void ReportHitToMatch(float damage, const IDamageSource& source);
    void RememberAttacker(IDamageSource& source);
    Assistants FindAssistants(const IDamageSource* killer) const;
    void ShowDestruction();

    // Its template's.
    Ref<ParticleSystem> _healVFX, _gemVFX, _batteryPickUpVFX;
    Ref<CanvasGroup> _internalRobotUiGroup, _batteryUiGroup;
    Ref<Transform> _visualContainer;
    Ref<DetectArea> _detectAreaSphere, _detectAreaBox;
    Ref<RobotGun> _gun;
    Ref<CharacterController> _controller;
    Ref<NavAgent> _agent;
    Ref<NavObstacle> _obstacle;
    Ref<Animator> _baseRobotAnimator;
    Ref<GameObject> _invisibleStatusMarker;

    Ref<AttackVisualization> _attackVisualization;
    TraitsStatsContainer _traitsStatsContainer;
    RobotStatistic _robotStatistic;
    ShootingMechanicEffects _shootingMechanicEffects;
    Ref<IDamageSource> _currentDamageSource;
    OrderedMap<Ref<IDamageSource>, double> _assistsData; ///< The game time of each attacker's last hit, oldest first.

    TaskHandle _pendingDestination, _pendingVulnerability, _pendingRevealReset;
    Vec3 _destination;
    std::optional<float> _turretYaw; ///< Degrees in the world, however the body turns; none until it first aims.
    float _rotationZ = 0;            ///< The joystick's bearing, in degrees.
    float _moveSpeed = 0;            ///< Of its bottom, in units a second.
    float _currentSpeed = 0;         ///< With bonus and joystick.
    int _numberOfBatteries = 0;
    bool _hasInput = false;
    bool _aimingAtTarget = false;
    bool _isControllable = false;
    bool _isInvincible = false;
    bool _isShieldActive = false;
};

} // namespace QuorvexGames::Valdrune
