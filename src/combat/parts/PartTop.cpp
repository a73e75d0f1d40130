/*
 * Builds a robot's upper part with its damage and gun anchors, and animates hits and shots. Both
 * animations move the same swaying object through triggers, and a hit cancels a shot's trigger.
 * Reset clears both triggers before the shared reset.
 */
#include "combat/parts/PartTop.h"

#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/Recoil.h"
#include "engine/render/model/ModelMotion.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {
namespace {

constexpr AnimatorId DamageTrigger = "damage_t";
constexpr AnimatorId ShootTrigger = "shoot_t";

Clip Flinch(Transform& body) {
    return {.Length = 0.28f, .Pose = [&body](float t) {
                // One and a half swings that die away, so the scale is back at 1 when t reaches 1.
                // At t = 1/6 the wobble is 5/6, which gives a width of about 1.11 and a height of
                // 0.85.
                const float wobble = std::sin(t * 3 * glm::pi<float>()) * (1 - t);
                body.SetLocalScale(Vec3(1) + Vec3(0.13f, -0.18f, 0.13f) * wobble);
            }};
}

} // namespace

PartTop& PartTop::Build(GameObject& root, std::string_view model) {
    auto& part = root.AddComponent<PartTop>();
    Transform& sway = part.AddModel(model);
    part._anchorDamage = part._shootingMechanicEffectAnchor = part.Node("damage");
    part._gunTopAnchor = part.Node("gun_top");
    part._gunSideAnchors = {part.Node("gun_left"), part.Node("gun_right")};

    auto& animator = root.AddComponent<Animator>();
    animator.FadeTime = 0;
    animator.Drive(sway)
        .AddState("Idle")
        .AddState("Damage", Flinch(sway))
        .AddState("Shoot", Recoil(sway, 0.35f, {-3, 0, 0}))
        .OnTrigger(DamageTrigger, "Damage")
        .OnTrigger(ShootTrigger, "Shoot");
    part._animator = animator;
    return part;
}

void PartTop::Setup(const ConfigTop& config) {
    Configure(config);
}

void PartTop::Reset() {
    _animator->ResetTrigger(DamageTrigger);
    _animator->ResetTrigger(ShootTrigger);
    Part::Reset();
}

void PartTop::DamageAnimate() {
    _animator->SetTrigger(DamageTrigger);
    // Works one way only: ShootAnimate leaves a damage trigger set.
    _animator->ResetTrigger(ShootTrigger);
}

void PartTop::ShootAnimate() {
    _animator->SetTrigger(ShootTrigger);
    if (_motion)
        _motion->Shoot();
}

} // namespace QuorvexGames::Valdrune
