/*
 * Builds the shared body of the pickups and finds the robot behind a collider.
 */
#include "match/pickups/Pickup.h"

#include "combat/GameLayers.h"
#include "combat/robot/Robot.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/model/ModelMotion.h"

namespace QuorvexGames::Valdrune {

GameObject& Pickup::Build(GameObject& root, std::string_view model, Color glow) {
    root.SetLayer(GameLayers::Pickup);
    // The trigger sits on the root and the motion acts on the model beneath it, so the area of
    // touch stays still while the model floats and spins.
    root.AddComponent<SphereCollider>(3.5f, Vec3(0, 3, 0)).SetTrigger();
    GameObject& stand = root.CreateChild("Stand");
    stand.GetTransform().SetLocalPosition({0, 1.6f, 0});
    stand.GetTransform().SetLocalScale(1.25f);
    Transform& body = Model::Named(model).CreateUnder(stand).GetTransform();
    root.AddComponent<ModelMotion>().Add(body, {{.Rate = 0.6f, .Slide = {0, 0.7f, 0}, .Spin = {0, 150, 0}}});

    GameObject& light = root.CreateChild("Light");
    light.GetTransform().SetLocalPosition({0, 0.3f, 0});
    light.GetTransform().SetLocalEuler({90, 0, 0});
    auto& patch = light.AddComponent<SpriteRenderer>();
    patch.Shape = SpriteShape::Glow;
    patch.Size = Vec2(15);
    patch.Tint = glow.WithAlpha(0.8f);
    return light;
}

// Searches from the collider's root, so a collider on a child object also leads to its robot. Dead
// robots give null, which keeps them from collecting anything.
Robot* Pickup::RobotOf(const Collider& collider) {
    Robot* robot = collider.Root().GetComponent<Robot>();
    return robot && !robot->IsDead ? robot : nullptr;
}

} // namespace QuorvexGames::Valdrune
