#pragma once

#include "combat/parts/Part.h"

namespace QuorvexGames::Valdrune {

/// The feet that touch the ground at one step.
struct LegsData {
    int Index = 0;
    std::vector<Ref<Transform>> Legs;
};

/// What carries a robot: legs, wheels, tracks or jets.
class PartBottom final : public Part<ConfigBottom> {
public:
    static PartBottom& Build(GameObject& root, std::string_view model);

    void Setup(const ConfigBottom& config);
    void Release() override;

    /// Where the top goes.
    Transform& Anchor() const { return *_anchor; }

    void SetMoving(bool isMoving);
    /// 1 is the walk's normal rate.
    void SetMovementSpeed(float speed);
    /// Plays or stops the flying effect.
    void EnableAdditionalAnimators(bool isEnabled);
    /// The pace of what moves even when it stands: fans, rotors, a hover's bob.
    void SetupAdditionalAnimatorsSpeed(float speed);
    void SpawnFootprints(int legIndex);

private:
    void UpdateWalk();

    Ref<Transform> _anchor;
    Ref<Transform> _flyingEffectPoint;
    Ref<Animator> _animatorBottom;
    Ref<ParticleSystem> _flyingEffect;
    std::vector<LegsData> _legsData;
};

} // namespace QuorvexGames::Valdrune
