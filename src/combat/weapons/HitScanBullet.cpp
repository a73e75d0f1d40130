/*
 * Resolves a shot in a single sphere cast and then keeps a beam on screen while it fades. Init
 * stores the shot, Shoot finds the victim, places the beam and deals the damage, and OnUpdate
 * thins the beam until Release clears the references. Init must come before Shoot, which
 * dereferences both the source and the target.
 */
#include "combat/weapons/HitScanBullet.h"

#include "combat/GameLayers.h"
#include "combat/damage/Chance.h"
#include "combat/robot/Robot.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "ui/motion/LineRendererController.h"

namespace QuorvexGames::Valdrune {

HitScanBullet& HitScanBullet::Build(GameObject& root) {
    auto& bullet = root.AddComponent<HitScanBullet>();
    root.CreateChild("From");
    root.CreateChild("To");
    bullet._beam = root.AddComponent<LineRenderer>();
    bullet._beam->Profile = SpriteShape::Beam;
    bullet._core = root.AddComponent<LineRenderer>();
    // Draws the thin core over the wide beam.
    bullet._core->SortingOrder = 1;
    bullet._lineRendererController = root.AddComponent<LineRendererController>();
    bullet._lineRendererController->_useLateFrameStep = true;
    return bullet;
}

void HitScanBullet::Init(IDamageSource& source, IDamageable& target, float damage, float oneShotChance, float lifeTime,
                         float hitScanRadius, bool isCriticalDamage) {
    _damageSource = source;
    _target = target;
    _damage = damage;
    _oneShotChance = oneShotChance;
    _duration = _lifeTime = lifeTime;
    _hitScanRadius = hitScanRadius;
    _isCriticalDamage = isCriticalDamage;
}

Vec3 HitScanBullet::Shoot() {
    Robot& shooter = Robot::Of(*_damageSource);
    const Vec3 from = GetTransform().Position();
    const Vec3 aim = _target->_damageTransform->Position();
    // The cast reaches just as far as the aim point. If it finds nothing on the way, the target
    // still counts as hit.
    const auto hit = Physics::SphereCast({from, Normalized(aim - from)}, _hitScanRadius, glm::distance(from, aim),
                                         {GameLayers::StopsShots, &shooter.GetObject()});
    const Vec3 end = hit ? hit->Point : aim;

    IDamageable* victim = _target.Get();
    _lineRendererController->SetPositions({from, end});
    // Something else stands in between: the beam stays where it struck instead of following the
    // target, and the damage goes to the obstacle, or to nobody if CanHit refuses it.
    if (hit && &hit->Target->Root() != &victim->SceneObject()) {
        _lineRendererController->SetTransforms({});
        ITarget* obstacle = ITarget::Of(*hit->Target);
        victim = CanHit(shooter, obstacle) ? &obstacle->Damageable() : nullptr;
    } else {
        _lineRendererController->SetTransforms({GetTransform(), victim->_damageTransform});
    }
    _beam->SetColor(shooter._playersTeammate ? Color::Hex(0x2FC8FF) : Color::Hex(0xFF3B6B));
    ShowBeam(1);

    // A successful one-shot roll deals exactly the health the victim has left, in place of the
    // rolled damage.
    if (victim)
        victim->TakeDamage(RollChance(_oneShotChance) ? victim->CurrentHp() : _damage, shooter, _isCriticalDamage,
                           true);
    return end;
}

void HitScanBullet::OnUpdate() {
    if (!_target || !_target->IsPresent()) // Or the beam would follow a piece of the wreck.
        _lineRendererController->SetTransforms({});
    // Leaving here keeps the ratio below positive for the square root, and a lifetime of 0 never
    // gets as far as the division.
    if ((_lifeTime -= Time::Delta()) <= 0)
        return Release();
    ShowBeam(_lifeTime / _duration);
}

// The core thins faster than the beam: with a quarter of the time left, the beam is 2.25 wide,
// half its start, and the core 0.225, a quarter.
void HitScanBullet::ShowBeam(float strength) {
    _beam->SetWidth(4.5f * std::sqrt(strength));
    _core->SetWidth(0.9f * strength);
}

void HitScanBullet::Release() {
    _damageSource = nullptr;
    _target = nullptr;
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
