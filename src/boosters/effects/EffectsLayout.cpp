/*
 * Puts together the game objects of the booster effects in code. Each Build adds its component to
 * the given root, hangs particles, models, trails or an animator on it, and stores what the
 * component later needs in its private references. The clips work on a model's transform through a
 * captured reference, so that transform has to live as long as the animator that plays them.
 */
#include "boosters/effects/DroneBooster.h"
#include "boosters/effects/DroneProjectile.h"
#include "boosters/effects/EMField.h"
#include "boosters/effects/PyromancerBooster.h"
#include "boosters/effects/ShieldBooster.h"
#include "combat/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "engine/tween/Ease.h"
#include "ui/motion/CopyPosition.h"

namespace QuorvexGames::Valdrune {
namespace {

// OutBack overshoots 1 before it settles there, so the body swells slightly past its full size on
// the way in.
Clip PopIn(Transform& body) {
    return {.Length = 0.3f, .Pose = [&body](float t) { body.SetLocalScale(Evaluate(Ease::OutBack, t)); }};
}

// The end colour is the start colour with no alpha, so the tail fades without shifting its hue
// while it narrows to nothing.
TrailRenderer& AddTrail(GameObject& root, Color color, float width, float seconds) {
    auto& trail = root.AddComponent<TrailRenderer>();
    trail.Seconds = seconds;
    trail.StartWidth = width;
    trail.EndWidth = 0;
    trail.StartColor = color;
    trail.EndColor = color.WithAlpha(0);
    return trail;
}

} // namespace

// The End flag picks the state: false opens the bubble and true closes it. Closing starts slowly,
// as the scale is 1 - t * t: half way through it is still 0.75. The clip's event then calls
// OnDeactivated, which releases the shield.
ShieldComponent& ShieldComponent::Build(GameObject& root) {
    auto& shield = root.AddComponent<ShieldComponent>();
    root.AddComponent<ParticleSystem>("shield", true);
    Transform& bubble = Model::Named("boosters/shield").CreateUnder(root).GetTransform();
    shield._animator = root.AddComponent<Animator>()
                           .Drive(bubble)
                           .AddState("Open", PopIn(bubble))
                           .AddState("Close", {.Length = 0.2f,
                                               .Pose = [&bubble](float t) { bubble.SetLocalScale(1 - t * t); },
                                               .Events = {{1, [&shield] { shield.OnDeactivated(); }}}})
                           .OnBool(EndAnimationParameter, true, "Close", "Open");
    return shield;
}

// The pulse sits on a child of its own, so Pulse can play it apart from the lasting effect on the
// root.
EMFieldItem& EMFieldItem::Build(GameObject& root, const std::string& recipe) {
    auto& field = root.AddComponent<EMFieldItem>();
    field._tracer = root.AddComponent<CopyPosition>();
    field._tracer->_useLateFrameStep = true;
    root.AddComponent<ParticleSystem>(recipe, true);
    field._pulseEffect = root.CreateChild("Pulse").AddComponent<ParticleSystem>(recipe + "_pulse");
    return field;
}

Drone& Drone::Build(GameObject& root, std::string_view model, std::string_view exhaust) {
    auto& drone = root.AddComponent<Drone>();
    root.AddComponent<ParticleSystem>(exhaust, true);
    Transform& body = Model::Named(model).CreateUnder(root).GetTransform();
    // The muzzle is part of the model, so the model has to be created before this search, and each
    // drone model needs a child of that name.
    drone._shotPoint = root.FindChild("muzzle")->GetTransform();

    const auto dive = [&body](float) { body.SetLocalEuler({12, 0, 0}); };
    // The kick begins tilted to -10 degrees and 1.4 back, and ends at 12 degrees with no offset.
    // That is the pose of the dive, so Shot runs into Aim without a jump. Half way the tilt is 1
    // degree and the offset -0.7.
    const auto kick = [&body](float t) {
        body.SetLocalEuler({Lerp(-10, 12, t), 0, 0});
        body.SetLocalPosition({0, 0, -1.4f * (1 - t)});
    };
    drone._animator = root.AddComponent<Animator>()
                          .Drive(body)
                          .AddState("Appear", PopIn(body))
                          .AddState("Idle")
                          .AddState("Aim", {.Length = 1, .Loops = true, .Pose = dive})
                          .AddState("Shot", {.Length = 0.2f, .Pose = kick})
                          .OnTrigger(ShotTrigger, "Shot")
                          .OnTrigger(AimTrigger, "Aim", "Idle")
                          .OnTrigger(IdleTrigger, "Idle", "Aim")
                          .OnEnd("Appear", "Idle")
                          .OnEnd("Shot", "Aim");
    return drone;
}

// A white core lies inside the coloured trail, with half its width and half its duration: a size
// of 1 gives widths of 1 and 0.5.
DroneProjectile& DroneProjectile::Build(GameObject& root, std::string_view recipe, Color color, float size) {
    auto& projectile = root.AddComponent<DroneProjectile>();
    root.AddComponent<ParticleSystem>(recipe, true);
    projectile._trailRenderers = {AddTrail(root, color, size, 0.16f), AddTrail(root, Color::White(), size / 2, 0.08f)};
    return projectile;
}

CircularItem& CircularItem::Build(GameObject& root, const std::string& name, Color trailColor, float radius) {
    root.SetLayer(GameLayers::Booster);
    auto& item = root.AddComponent<CircularItem>();
    // A trigger reports touches to OnTriggerEnter without pushing anything away.
    root.AddComponent<SphereCollider>(radius).SetTrigger();
    Model::Named("boosters/" + name).CreateUnder(root);
    TrailRenderer& trail = AddTrail(root, trailColor, radius * 1.2f, 0.4f);
    trail.Flat = true;
    item._trails = {trail};
    root.AddComponent<ParticleSystem>(name, true);
    item._hitEffect = root.CreateChild("Hit").AddComponent<ParticleSystem>(name + "_hit");
    return item;
}

} // namespace QuorvexGames::Valdrune
