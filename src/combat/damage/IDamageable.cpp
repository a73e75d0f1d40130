/*
 * Decides from teams who may aim at or hit a target, and tells whether a damageable is still in
 * play.
 */
#include "combat/damage/IDamageable.h"

#include "engine/physics/Collider.h"

namespace QuorvexGames::Valdrune {

Vec3 IDamageable::Position() const {
    return SceneObject().GetTransform().Position();
}

bool IDamageable::IsPresent() const {
    return !IsDead && SceneObject().IsActiveSelf();
}

ITarget* ITarget::Of(const Collider& collider) {
    return collider.Root().GetComponent<ITarget>();
}

// A robot of team 1 can aim at team 2 but not at team 1. A null target or one without a team gives
// false.
bool DamageSourceExtensions::CanTarget(const IDamageSource& source, const ITarget* target) {
    const std::optional<int> team = target ? target->TargetTeam() : std::nullopt;
    return team && *team != source.Team && (*team != ITarget::NeutralTeam || source.IsPlayerRobot);
}

bool DamageSourceExtensions::CanHit(const IDamageSource& source, const ITarget* target) {
    return target && (!target->TargetTeam() || CanTarget(source, target));
}

} // namespace QuorvexGames::Valdrune
