#pragma once

#include "combat/parts/Part.h"

namespace QuorvexGames::Valdrune {

/// A robot's body, which turns towards the target and carries the guns.
class PartTop final : public Part<ConfigTop> {
public:
    Ref<Transform> _anchorDamage; ///< Where hits aim.
    Ref<Transform> _gunTopAnchor;
    std::array<Ref<Transform>, 2> _gunSideAnchors;
    Ref<Transform> _shootingMechanicEffectAnchor; ///< Where it burns.

    static PartTop& Build(GameObject& root, std::string_view model);

    void Setup(const ConfigTop& config);
    void Reset() override;

    void DamageAnimate();
    void ShootAnimate();

private:
    Ref<Animator> _animator;
};

} // namespace QuorvexGames::Valdrune
