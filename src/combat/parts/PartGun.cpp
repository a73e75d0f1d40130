/*
 * Builds guns with a recoil state for each trigger, and plays a shot on the animator and the
 * model's motion together. Effects added at the muzzle stay with the gun until Release destroys
 * them.
 */
#include "combat/parts/PartGun.h"

#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/Recoil.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/ModelMotion.h"

namespace QuorvexGames::Valdrune {

PartGun& PartGun::Build(GameObject& root, std::string_view model) {
    auto& part = root.AddComponent<PartGun>();
    Transform& sway = part.AddModel(model);
    part._shootAnchor = part.Node("muzzle");
    // Collects muzzle0, muzzle1 and so on up to the first gap; the list's size is the next number
    // to try.
    while (Transform* barrel = part.TryNode(fmt::format("muzzle{}", part._shootAnchors.size())))
        part._shootAnchors.emplace_back(barrel);

    auto& animator = root.AddComponent<Animator>();
    animator.FadeTime = 0;
    animator.Drive(sway).AddState("Idle");
    const auto addKick = [&](AnimatorId trigger, float yaw) {
        animator.AddState(trigger, Recoil(sway, 0.5f, {-4, yaw, 0})).OnTrigger(trigger, trigger);
    };
    addKick(ShootTrigger, 0);
    // Barrels 0, 1 and 2 kick with a yaw of -7, 0 and 7.
    for (int barrel = 0; barrel < int(BarrelTriggers.size()); ++barrel)
        addKick(BarrelTriggers[barrel], float(barrel - 1) * 7);
    part._animator = animator;
    return part;
}

void PartGun::Setup(const ConfigGun& config) {
    Configure(config);
}

void PartGun::Release() {
    Part::Release();
    // The list is emptied along with the effects, so a reused gun starts without them.
    for (const Ref<ParticleSystem>& effect : std::exchange(_shootEffects, {}))
        effect->GetObject().Destroy();
}

void PartGun::ShootAnimationByAnimationHash(AnimatorId trigger) {
    _animator->SetTrigger(trigger);
    if (_motion)
        _motion->Shoot();
}

void PartGun::AddShootEffect(ParticleSystem& effect) {
    effect.GetTransform().SetParent(&*_shootAnchor, Keep::Local);
    _shootEffects.emplace_back(effect);
}

} // namespace QuorvexGames::Valdrune
