/*
 * Flies a pooled shot until it meets something that its shooter can hit, or until its time runs
 * out. Each frame looks along the coming step before moving, and both endings go through
 * `Release`. The caller places and turns the object before `Launch`.
 */
#include "boosters/effects/DroneProjectile.h"

#include "boosters/effects/BoosterHit.h"
#include "combat/GameLayers.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"

namespace QuorvexGames::Valdrune {

void DroneProjectile::Launch(Robot& robot, IDamageable& target, float moveSpeed, float damagePercent, bool isPlayer) {
    _robot = robot;
    _target = target;
    _moveSpeed = moveSpeed;
    _damagePercent = damagePercent;
    _isPlayer = isPlayer;
    _lifeTime = LifeTime;
    // The fallback course, kept if the target cannot be aimed at.
    _direction = GetTransform().Forward();
    AimAtTarget();
}

void DroneProjectile::Release() {
    _robot = nullptr;
    // Otherwise the next shot from the pool could start with this one's streak.
    for (const Ref<TrailRenderer>& trail : _trailRenderers)
        trail->Clear();
    PoolableObject::Release();
}

// When the target is gone, the last direction stays and the shot flies on.
void DroneProjectile::AimAtTarget() {
    if (_target && _target->IsPresent() && _target->_damageTransform)
        _direction = Normalized(_target->_damageTransform->Position() - GetTransform().Position());
}

void DroneProjectile::OnUpdate() {
    const float step = _moveSpeed * Time::Delta();
    if (!_robot || step <= 0)
        return;
    if (_isPlayer)
        AimAtTarget();
    Transform& transform = GetTransform();
    // One number serves as speed and turning rate: a step of 0.6 units also allows 0.6 radians,
    // about 34 degrees.
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(_direction), glm::degrees(step)));

    const Ray path{transform.Position(), transform.Forward()};
    RayHit buffer[4];
    // Sweeping the whole step keeps a fast shot from jumping over a target between two frames.
    for (const RayHit& hit : Physics::SphereCastAll(path, Radius, step, buffer, {GameLayers::Damageable}))
        if (ITarget* target = ITarget::Of(*hit.Target); CanHit(*_robot, target))
            return Hit(target->Damageable());

    transform.SetPosition(path.At(step));
    if ((_lifeTime -= Time::Delta()) <= 0)
        Release();
}

void DroneProjectile::Hit(IDamageable& victim) {
    // Fetched first, because `Release` clears `_robot`.
    Robot& shooter = *_robot;
    Release();
    // One roll decides both, so a one-shot that is rarer than a critical hit is always one too.
    const Roll roll;
    const BoosterHit hit(shooter, victim, _damagePercent, roll);
    victim.TakeDamage(roll.IsWithin(shooter.OneShotChance()) ? victim.MaxHp : hit.Damage, shooter, hit.IsCritical,
                      true);
}

} // namespace QuorvexGames::Valdrune
