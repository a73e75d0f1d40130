#pragma once

#include "combat/parts/Part.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

/// One of a robot's one to three guns.
class PartGun final : public Part<ConfigGun> {
public:
    static constexpr AnimatorId ShootTrigger = "shoot_t";
    /// Of a gun with several barrels, in the order of `ShootAnchors`.
    static constexpr std::array<AnimatorId, 3> BarrelTriggers{"shoot_left", "shoot_middle", "shoot_right"};

    static PartGun& Build(GameObject& root, std::string_view model);

    void Setup(const ConfigGun& config);
    void Release() override;

    Transform& ShootAnchor() const { return *_shootAnchor; }
    /// From left to right; empty with a single barrel.
    const std::vector<Ref<Transform>>& ShootAnchors() const { return _shootAnchors; }

    void Shoot() { ShootAnimationByAnimationHash(ShootTrigger); }
    void ShootAnimationByAnimationHash(AnimatorId trigger);
    /// Puts the effect at the muzzle, until the gun is released.
    void AddShootEffect(ParticleSystem& effect);

private:
    Ref<Transform> _shootAnchor;
    std::vector<Ref<Transform>> _shootAnchors;
    std::vector<Ref<ParticleSystem>> _shootEffects;
    Ref<Animator> _animator;
};

using PartGuns = std::vector<Ref<PartGun>>;

} // namespace QuorvexGames::Valdrune
