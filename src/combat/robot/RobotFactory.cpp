/*
 * Assembles a robot from pooled pieces and hangs its widgets on it. The constructor makes one pool
 * for each kind of widget; Create then takes a robot, marks whose it is, fits its parts and gun,
 * and resets it. AddWidgets comes last because it chooses widgets by the flags set at the start.
 */
#include "combat/robot/RobotFactory.h"

#include "combat/detection/DetectAreaTargetMarker.h"
#include "combat/parts/PartsBuilder.h"
#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "combat/robot/RobotGun.h"
#include "combat/widgets/AmmoInfo.h"
#include "combat/widgets/HealthInfo.h"
#include "combat/widgets/InvincibilityView.h"
#include "combat/widgets/RobotLabels.h"
#include "core/pools/CompositePool.h"
#include "data/config/ConfigReferences.h"
#include "engine/navigation/NavAgent.h"
#include "match/arenas/Arena.h"

namespace QuorvexGames::Valdrune {

RobotFactory::RobotFactory(IPartsBuilder& builder, IPool<Robot>& robotPool) : _builder(builder), _robotPool(robotPool) {
    using ObjectsPoolHelper::CreatePool;
    const ConfigReferences& references = ConfigReferences::Instance();
    _healthbarPool = CreatePool(references._healthInfoTemplate);
    _nickPool = CreatePool(references._nicknameInfoTemplate);
    _batteryInfoPool = CreatePool(references._batteryInfoTemplate);
    _directionMarkerPool = CreatePool(references._robotDirectionMarkerTemplate);
    _detectmarkerPool = CreatePool(references.DetectAreaTargetMarkerTemplate);
    _ammoinfoPool = CreatePool(references._ammoInfoTemplate);
    // The lambda outlives this constructor; it may hold the reference because that refers to the
    // ConfigReferences instance, not to a local object.
    _invincibilityPool = std::make_unique<AutomatedPooler<MapTypes, InvincibilityView>>(
        [&references](MapTypes illumination) { return references.GetInvincibilityVFX(illumination); });
}

Robot& RobotFactory::Create(bool isPlayer, const std::string& nickname, const RobotPartLevelsData& parameters,
                            const ConfigSkin& skin, bool isFriendly, int avoidancePriority, const Arena* arena,
                            bool needBatteryInfo) {
    PROFILE_SCOPE("RobotFactory.Create");
    Robot& robot = _robotPool.Take();
    robot.GetTransform().SetParent(nullptr);
    robot._nickname = robot.GetObject().Name = nickname;
    // Before the gun is fitted, which sizes the detection area by who it is.
    robot.IsPlayerRobot = isPlayer;
    robot._playersTeammate = isFriendly;
    robot._botMovementType = isPlayer ? BotMovementType::DirectController : BotMovementType::PathAgent;
    robot.Agent().AvoidancePriority = avoidancePriority;

    // The parts come after the levels are set up, and the reset after the gun has its mechanic, so
    // that Reset works on a complete robot.
    robot.Setup(parameters);
    BuiltParts parts = _builder.BuildParts(parameters, skin, true);
    robot.SetBottom(parts.Bottom);
    robot.SetTop(parts.Top);
    // The gun keeps a pointer to this configuration, which must therefore outlive its use. The
    // guns are moved out, so parts.Guns is not to be read afterwards.
    robot.Gun().Init(robot, std::move(parts.Guns), *parameters.Gun.Config);
    robot.Reset();

    const MapTypes illumination = arena ? arena->_illumination : MapTypes::Light;
    // Takes a view at each respawn, not at creation. The illumination is captured by value because
    // the local is gone by then.
    robot.Respawned.Subscribe(this,
                              [this, &robot, illumination] { _invincibilityPool->Take(illumination).Setup(robot); });
    if (isPlayer)
        Player::Instance().SetRobot(robot);
    AddWidgets(robot, needBatteryInfo);
    return robot;
}

// The health bar goes to both sides, with its sprite chosen by team. The player's robot gets the
// direction, ammo and target markers instead of a nickname.
void RobotFactory::AddWidgets(Robot& robot, bool needBatteryInfo) {
    const ConfigReferences& references = ConfigReferences::Instance();
    HealthInfo& health = _healthbarPool->Take();
    health.SetSprite(robot._playersTeammate ? references._healthSpritePlayer : references._healthSpriteEnemy);
    health.Init(robot);

    if (robot.IsPlayerRobot) {
        _directionMarkerPool->Take().Init(robot);
        _ammoinfoPool->Take().Init(robot);
        _detectmarkerPool->Take().Init(robot);
    } else {
        _nickPool->Take().Init(robot);
    }
    if (needBatteryInfo)
        _batteryInfoPool->Take().Init(robot);
}

} // namespace QuorvexGames::Valdrune
