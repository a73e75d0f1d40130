#pragma once

#include "combat/Forward.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace QuorvexGames::Valdrune {

/// Something that deals damage. Only robots do.
class IDamageSource {
public:
    Event<float> DamageDealt;
    bool IsPlayerRobot = false;
    int Team = 0;
    std::string _nickname;

    /// Called by the victim, with no more than it had left.
    void Deal(float damage) { DamageDealt.Raise(damage); }

protected:
    virtual ~IDamageSource() = default;
};

/// The killer's teammates that also hurt the victim, the latest first.
using Assistants = std::vector<IDamageSource*>;

class IDamageable {
public:
    Event<float> CurrentHpChanged;
    /// With the killer, which is null for anything but a robot.
    Event<IDamageSource*, const Assistants&> Destroyed;

    Ref<Transform> _damageTransform; ///< Where attackers aim.
    bool IsDead = false;
    float MaxHp = 0;

    virtual GameObject& SceneObject() const = 0;
    Vec3 Position() const;
    /// Neither dead nor back in its pool.
    bool IsPresent() const;
    float CurrentHp() const { return _hp; }

    virtual void TakeDamage(float damage, IDamageSource& damageSource, bool isCriticalDamage,
                            bool canVisualReactToDamage) = 0;
    virtual void Die() = 0;
    virtual void AddShootingMechanicEffect(IDamageSource& damageSource,
                                           std::unique_ptr<IShootingMechanicEffect> effect) = 0;

protected:
    virtual ~IDamageable() = default;

    float _hp = 0; ///< The last hit may take it below 0.
};

/// Something that a robot can aim at. It is found on the root object of a collider.
class ITarget {
public:
    static constexpr int NeutralTeam = -1; ///< Only the player aims at it.

    /// None for what everyone can hit and nobody aims at.
    virtual std::optional<int> TargetTeam() const = 0;
    virtual IDamageable& Damageable() = 0;

    /// The target that the collider belongs to, or null.
    static ITarget* Of(const Collider& collider);

protected:
    virtual ~ITarget() = default;
};

namespace DamageSourceExtensions {

bool CanTarget(const IDamageSource& source, const ITarget* target);
bool CanHit(const IDamageSource& source, const ITarget* target);

} // namespace DamageSourceExtensions

using namespace DamageSourceExtensions;

} // namespace QuorvexGames::Valdrune
