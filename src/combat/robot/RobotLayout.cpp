/*
 * Builds the robot's object tree in code: physics and navigation on the root, with the moving
 * body, detection areas, effects and labels as children. Build stores the components and anchors
 * in the robot's fields, which the rest of Robot reads without checking. The spawn animation
 * drives only the Visual child, so the root stays where it was placed while the body falls.
 */
#include "combat/robot/Robot.h"

#include "combat/GameLayers.h"
#include "combat/detection/DetectArea.h"
#include "combat/robot/RobotGun.h"
#include "combat/widgets/WorldCanvas.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {
namespace {

constexpr float Radius = 3.8f;
constexpr float Height = 11;

Transform& AddAnchor(GameObject& root, const char* name, float height) {
    Transform& anchor = root.CreateChild(name).GetTransform();
    anchor.SetLocalPosition(Axis::Up * height);
    return anchor;
}

// The recipe's name serves as the child's name too.
ParticleSystem& AddEffect(GameObject& root, const char* recipe) {
    return AddAnchor(root, recipe, 0).GetObject().AddComponent<ParticleSystem>(recipe);
}

RectTransform& AddRow(RectTransform& parent, const char* name, Vec2 center, Vec2 size) {
    return parent.CreateChild(name).PlaceCenter(Anchor::Center, center, size);
}

/// Falls out of the sky and lands with a squash.
Clip SpawnDrop(Transform& body, Action landed) {
    constexpr float Landing = 0.5f;
    const auto pose = [&body](float t) {
        // The height follows 1 - fall², so the fall gathers speed: halfway through it, the body is
        // still at 33.75 of 45.
        const float fall = Clamp01(t / Landing);
        const float settle = InverseLerp(Landing, 1, t);
        // In the air the body is stretched to 1.15 of its height. At touchdown squash jumps to
        // 0.35, giving a height of 0.65 and a width of 1.175, then swings and fades. At t = 1 the
        // factor 1 - settle is zero, so the scale ends at exactly 1.
        const float squash = t < Landing ? -0.15f : 0.35f * std::cos(settle * 2.5f * glm::pi<float>()) * (1 - settle);
        body.SetLocalPosition(Axis::Up * (45 * (1 - fall * fall)));
        body.SetLocalScale({1 + squash / 2, 1 - squash, 1 + squash / 2});
    };
    return {.Length = 0.7f, .Pose = pose, .Events = {{Landing, std::move(landed)}}};
}

} // namespace

Robot& Robot::Build(GameObject& root) {
    auto& robot = root.AddComponent<Robot>();
    robot._gun = root.AddComponent<RobotGun>();
    robot._controller = root.AddComponent<CharacterController>(Radius, Height);
    robot._obstacle = root.AddComponent<NavObstacle>(Radius);
    // Starts switched off because the agent and the obstacle share the root and must not both be
    // on; Stop and WakeAgent swap them.
    robot._obstacle->SetEnabled(false);

    auto& agent = root.AddComponent<NavAgent>();
    agent.Radius = Radius;
    agent.Acceleration = 220;
    agent.AngularSpeed = 600;
    agent.StoppingDistance = 2.5f;
    robot._agent = agent;

    robot._visualContainer = AddAnchor(root, "Visual", 0);
    auto& animator = root.AddComponent<Animator>();
    // Without a fade, the drop starts at its full height instead of blending in from Idle.
    animator.FadeTime = 0;
    animator.Drive(*robot._visualContainer)
        .AddState("Idle")
        .AddState("Spawn", SpawnDrop(*robot._visualContainer, [&robot] { robot.SpawnAnimationEnd(); }))
        .OnTrigger("spawn_t", "Spawn");
    robot._baseRobotAnimator = animator;

    robot._detectAreaSphere =
        DetectArea::Build<SphereCollider>(AddAnchor(root, "DetectSphere", Height / 2).GetObject());
    robot._detectAreaBox = DetectArea::Build<BoxCollider>(AddAnchor(root, "DetectBox", Height / 2).GetObject());
    // So that a wounded enemy at the edge of its reach draws the player's fire from a healthy one at about half of it.
    robot._detectAreaSphere->_squareDetectThreshold = robot._detectAreaBox->_squareDetectThreshold = 40 * 40;

    robot._healVFX = AddEffect(root, "heal");
    robot._healContinuousVFX = AddEffect(root, "heal_loop");
    robot._gemVFX = AddEffect(root, "gem_pickup");
    robot._batteryPickUpVFX = AddEffect(root, "battery_pickup");
    robot._anchorDamageText = AddAnchor(root, "DamageText", Height / 2);

    // The labels float at 11 + 8 = 19 above the root. Info and the batteries are siblings under
    // Plate, so a change to the Info group leaves the batteries alone, while one to Plate takes in
    // both.
    RectTransform& canvas = AddWorldCanvas(AddAnchor(root, "Labels", Height + 8).GetObject());
    RectTransform& plate = canvas.CreateChild("Plate");
    robot._plate = plate.GetObject().AddComponent<CanvasGroup>();
    RectTransform& labels = plate.CreateChild("Info");
    robot._internalRobotUiGroup = labels.GetObject().AddComponent<CanvasGroup>();
    robot._anchorAmmoInfo = AddRow(labels, "Ammo", {0, -20}, {136, 16}).GetTransform();
    robot._anchorHealthBar = AddRow(labels, "Health", {0, 0}, {144, 28}).GetTransform();
    robot._anchorNickname = AddRow(labels, "Nickname", {0, 58}, {280, 40}).GetTransform();
    robot._anchorInvisibleStatus = AddRow(labels, "Hidden", {-104, 0}, {48, 48}).GetTransform();
    // Lies over the nickname's row. They don't clash, since the factory gives the player's robot
    // no nickname and Die hands frag markers to the player's robot. The width of 190 is the room
    // that AddFragMarker divides.
    robot._anchorFragMarker = AddRow(labels, "Frags", {0, 60}, {190, 32}).GetTransform();
    robot._anchorFragMarker->GetObject().AddComponent<LayoutGroup>(Flow::Horizontal);
    robot._anchorBatteryInfo = AddRow(plate, "Batteries", {0, 106}, {110, 48}).GetTransform();
    robot._batteryUiGroup = robot._anchorBatteryInfo->GetObject().AddComponent<CanvasGroup>();

    // The same layer that DisableInvincibility puts back after a respawn.
    root.SetLayer(GameLayers::Robot);
    return robot;
}

} // namespace QuorvexGames::Valdrune
