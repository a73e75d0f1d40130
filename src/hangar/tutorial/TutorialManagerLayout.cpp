/*
 * Builds the tutorial battle's scene and its movement window from code. Build adds the manager to
 * the given root, fills a child with the arena template, then places spawns, trigger lines, models
 * and instructions around it. What the battle needs later is stored straight into the manager's
 * private fields, which a static member may reach. BuildWindow stands apart: it hangs a window
 * under the UI and sets none of those fields. Starting the battle is left to Init.
 */
#include "hangar/tutorial/TutorialManager.h"

#include "combat/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Template.h"
#include "engine/tween/Animator.h"
#include "hangar/tutorial/TutorialOverlays.h"
#include "match/arenas/Arena.h"
#include "ui/behaviours/Relays.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr int InstructionsOrder = 30; ///< That of the battle's windows.
constexpr float Width = 100;          ///< Of the arena.

// Positions are local to the root and lie on the ground, at height 0. The transform is returned so
// that a caller can store it or hang a model on its object.
Transform& AddPoint(GameObject& root, const char* name, float x, float z, float yaw = 0) {
    Transform& point = root.CreateChild(name).GetTransform();
    point.SetLocalPosition({x, 0, z});
    point.SetLocalEuler({0, yaw, 0});
    return point;
}

/// From fence to fence, so that there is no way round.
TriggerVolumeEvent& AddLine(GameObject& root, const char* name, float z) {
    // Centred on x 0, the box spans the arena from -50 to 50. It is 6 deep, so the line at z -75
    // reaches from -78 to -72.
    GameObject& line = AddPoint(root, name, 0, z).GetObject();
    line.SetLayer(GameLayers::Pickup);
    line.AddComponent<BoxCollider>(Vec3(Width, 20, 6)).SetTrigger();
    return line.AddComponent<TriggerVolumeEvent>();
}

} // namespace

TutorialManager& TutorialManager::Build(GameObject& root) {
    auto& tutorial = root.AddComponent<TutorialManager>();
    GameObject& ground = root.CreateChild("Arena");
    Templates::Instance().Get("arenas/tutorial")(ground);
    // The template has to be applied first, because it is what puts the Arena component on this
    // object.
    const auto& arena = ground.RequireComponent<Arena>();
    tutorial._cameraConfineCollider = arena._cameraConfineCollider;

    // The way leads north.
    tutorial._playerSpawn = AddPoint(root, "PlayerSpawn", -5, -125);
    tutorial._trigger1 = AddLine(root, "FirstArea", -75);
    // The enemies are turned by 180 degrees to look south, towards a player who comes up from z
    // -125.
    tutorial._enemy1Spawn = AddPoint(root, "Enemy1Spawn", 0, -20, 180);
    tutorial._enemy2Spawn = AddPoint(root, "Enemy2Spawn", 20, 35, 180);
    // The second number of each pair is a z, not a height. The four points enclose the second
    // enemy's spawn at (20, 35).
    for (const Vec2 point : {Vec2(-25, 30), Vec2(25, 30), Vec2(-15, 45), Vec2(15, 45)})
        tutorial._patrolPoints.emplace_back(AddPoint(root, "PatrolPoint", point.x, point.y));
    tutorial._healtfPackSpawn = AddPoint(root, "HealthPackSpawn", 0, 70);
    tutorial._trigger2 = AddLine(root, "Gate", 115);
    Model::Named("tutorial/gate").CreateUnder(AddPoint(root, "Arch", 0, 115).GetObject());
    // The light hangs on the trigger's own object, while the arch stands on a separate point at
    // the same place. Changes to the trigger's object therefore reach the light and leave the arch
    // alone.
    Model::Named("tutorial/gate_light").CreateUnder(tutorial._trigger2->GetObject());
    // The markers get no position here, since the goal that they follow changes during the battle.
    tutorial._goalMarker = Model::Named("tutorial/goal").CreateUnder(root).GetTransform();
    tutorial._goalArrow = Model::Named("tutorial/goal_arrow").CreateUnder(root).GetTransform();
    tutorial._compass = Model::Named("tutorial/compass").CreateUnder(root).GetTransform();

    GameObject& screen = root.CreateChild("Instructions");
    screen.SetLayer(Layers::UI);
    screen.AddComponent<Canvas>().SetSortingOrder(InstructionsOrder);
    // Behind the robot, where they hide nothing that lies ahead.
    const auto column = Ui::Column(screen).Aligned(Anchor::Top).Size(1000, 500).At(Anchor::Center, 0, -480);
    tutorial._text_StopToShoot = AddInstruction(column.GetObject(), "tutorial.stopToShoot");
    tutorial._text_Heal = AddInstruction(column.GetObject(), "tutorial.heal");
    tutorial._text_GoHere = AddInstruction(column.GetObject(), "tutorial.goHere");
    return tutorial;
}

void TutorialManager::BuildWindow(UIManager& ui) {
    GameObject& root = ui.AddChild("Tutorial");
    root.AddComponent<Window>(WindowType::Tutorial);
    RectTransform& instruction = RectTransform::Of(AddInstruction(root, "tutorial.move"));
    // The plate's own size is handed back to it, so this changes its place and not its dimensions.
    instruction.Place(Anchor::Top, {0, -60}, instruction.Size());

    const auto stick = Ui::Icon(root, "ui/joystick_base", 280).CenterAt(Anchor::BottomRight, -250, 340);
    const auto knob = Ui::Shape(stick, Theme::KnobShape(Color::White())).Size(120, 120).CenterAt(Anchor::Center);
    // A child of the knob, so the hand travels with it and the animation has one rect to move.
    Ui::Icon(knob, "hand", 190).Turned(20).CenterAt(Anchor::Center, 52, -66);
    // The knob rests until t 0.1, is pushed up by 110 at 0.45, stays there until 0.9 and is back
    // at 0 when t is 1, so the loop closes without a jump. The capture refers to the rect itself,
    // not to the local handle, and so stays valid after this method returns.
    const auto push = [&rect = knob.GetRect()](float t) {
        rect.SetAnchoredY(110 * Evaluate(Ease::OutCubic, InverseLerp(0.1f, 0.45f, t)) * InverseLerp(1, 0.9f, t));
    };
    root.AddComponent<Animator>().AddState("Pushing", {.Length = 1.4f, .Loops = true, .Pose = push});
}

} // namespace QuorvexGames::Valdrune
