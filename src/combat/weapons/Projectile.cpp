/*
 * Moves a pooled projectile along a swept path and deals its damage to what it strikes. The
 * source, target, ignored objects and position have to be set before Launch, which fixes the
 * heading and borrows a visual if the gun's config has one. OnUpdate then steers, sweeps, moves
 * and ages the shot, and ends it through Hit or, when its time is up, through Release. Release
 * gives the visual back and wipes what the next user must not inherit.
 */
#include "combat/weapons/Projectile.h"

#include "combat/GameLayers.h"
#include "combat/PoolsService.h"
#include "combat/damage/Chance.h"
#include "combat/damage/IDamageable.h"
#include "combat/parts/ConfigRobotPart.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "match/GameManager.h"

namespace QuorvexGames::Valdrune {

ProjectileVisual& ProjectileVisual::Build(GameObject& root, std::string_view recipe, Color color, float size) {
    auto& visual = root.AddComponent<ProjectileVisual>();
    visual._particleSystem = root.AddComponent<ParticleSystem>(recipe);

    auto& trail = root.AddComponent<TrailRenderer>();
    trail.Seconds = 0.11f;
    trail.StartWidth = size * 0.7f;
    trail.EndWidth = 0;
    trail.StartColor = color;
    trail.EndColor = color.WithAlpha(0);
    visual._trailRenderers = {trail};

    const auto addDisc = [&](const char* name, Color tint, float width, int order) {
        auto& disc = root.CreateChild(name).AddComponent<SpriteRenderer>();
        disc.Shape = SpriteShape::Disc;
        // Longer than wide: a size of 1 gives a shell of 1 by 1.6 and a core of 0.55 by 0.88.
        disc.Size = {width, width * 1.6f};
        disc.Tint = tint;
        disc.SortingOrder = order;
        // Lays the disc flat, with its long side along the line of flight.
        disc.GetTransform().SetLocalEuler({90, 0, 0});
    };
    addDisc("Shell", color, size, 1);
    addDisc("Core", Color::White(), size * 0.55f, 2);
    return visual;
}

void ProjectileVisual::Init() {
    PoolableObject::Init();
    _particleSystem->Play();
}

void ProjectileVisual::SetLocation(const Transform& other) {
    GetTransform().SetPosition(other.Position());
    GetTransform().SetRotation(other.Rotation());
    // Has to follow the move, or the trail would join the old place to the new one.
    for (const Ref<TrailRenderer>& trail : _trailRenderers)
        trail->Clear();
}

Projectile& Projectile::Build(GameObject& root) {
    root.SetLayer(GameLayers::Projectile);
    auto& projectile = root.AddComponent<Projectile>();
    projectile._selfDestructionTime = 0.7f; // Half as far again as a gun aims.
    projectile._radius = 0.7f;
    return projectile;
}

void Projectile::SetTarget(IDamageable* target) {
    _target = target;
}

void Projectile::Launch(const ConfigGun& config, float damage, float oneShotChance, bool isCriticalDamage,
                        float offsetFromForwardAngle, float speed) {
    PROFILE_SCOPE("Projectile.Launch");
    // From here on OnUpdate moves the projectile; without a config it does nothing.
    _config = &config;
    _damage = damage;
    _oneShotChance = oneShotChance;
    _isCriticalDamage = isCriticalDamage;
    _lifeTime = _selfDestructionTime;
    _speed = speed;

    Transform& transform = GetTransform();
    // Even a shot that does not home starts out towards its target. Without one it keeps the way
    // it already faces.
    const Vec3 forward = DirectionToTarget().value_or(transform.Forward());
    // The offset stands on the left, so it turns the finished heading about the world's vertical
    // axis, not about the projectile's own.
    transform.SetRotation(AngleAxis(offsetFromForwardAngle, Axis::Up) * LookRotation(forward));
    if (config._rangeParticlesTemplateProjectile) {
        _rangeParticleTemplateProjectile = GameManager::Instance().PoolsService->ProjectileVisualPool->Take(&config);
        _rangeParticleTemplateProjectile->SetLocation(transform);
    }
}

// Empty when the target is unset, gone or has no damage transform; both callers then keep the
// present heading.
std::optional<Vec3> Projectile::DirectionToTarget() const {
    if (!_target || !_target->IsPresent() || !_target->_damageTransform)
        return std::nullopt;
    return Normalized(_target->_damageTransform->Position() - GetTransform().Position());
}

void Projectile::OnUpdate() {
    const float seconds = Time::Delta();
    if (!_config || seconds <= 0)
        return;
    Transform& transform = GetTransform();
    // The step is a distance between unit vectors, not an angle: an aim speed of 3 over 0.02 s
    // shifts the heading by at most 0.06.
    if (const auto wanted = _followTarget ? DirectionToTarget() : std::nullopt)
        transform.SetRotation(
            LookRotation(MoveTowards(transform.Forward(), *wanted, _config->_autoAimSpeed * seconds)));

    const Ray path{transform.Position(), transform.Forward()};
    // Room for four hits in a frame. Those being left or ignored are passed over, and the first
    // other one ends the flight.
    RayHit buffer[4];
    for (const RayHit& hit :
         Physics::SphereCastAll(path, _radius, _speed * seconds, buffer, {GameLayers::StopsShots})) {
        // A side gun reaches into a wall that its robot hugs; a shot that is on its way out of it flies on.
        const bool isLeaving = glm::dot(hit.Normal, path.Direction) > 0;
        if (!isLeaving && std::ranges::count(_ignoredObjects, Ref(&hit.Target->Root())) == 0) {
            // Hit plays the contact effect at the projectile's own position, so it is first
            // brought to the point of contact.
            transform.SetPosition(path.At(hit.Distance));
            return Hit(*hit.Target);
        }
    }

    // The same length as the sweep above: at speed 20 a frame of 0.02 s tests and then covers 0.4,
    // leaving no gap between frames.
    transform.SetPosition(path.At(_speed * seconds));
    // The visual is an object of its own and has to be carried along by hand.
    if (_rangeParticleTemplateProjectile) {
        _rangeParticleTemplateProjectile->GetTransform().SetPosition(transform.Position());
        _rangeParticleTemplateProjectile->GetTransform().SetRotation(transform.Rotation());
    }
    if ((_lifeTime -= seconds) <= 0)
        Release();
}

void Projectile::Hit(const Collider& other) {
    // Needs the config, which Release sets to null.
    GameManager::Instance().PoolsService->PlayContactEffect(*_config, GetTransform().Position(),
                                                            GetTransform().Rotation());
    // It is given back first: the damage may end the match, and with it every projectile.
    IDamageSource& source = *_damageSource;
    Release();
    // The shot is spent even when CanHit refuses the target. The damage values are still there to
    // read, as Release does not reset them.
    if (ITarget* target = ITarget::Of(other); CanHit(source, target)) {
        IDamageable& victim = target->Damageable();
        victim.TakeDamage(RollChance(_oneShotChance) ? victim.CurrentHp() : _damage, source, _isCriticalDamage, true);
    }
}

// Clears the homing flag and the ignored objects too, or the next shot from the pool would home
// unasked or fly through things it should strike.
void Projectile::Release() {
    if (_rangeParticleTemplateProjectile)
        std::exchange(_rangeParticleTemplateProjectile, nullptr)->Release();
    _followTarget = false;
    _damageSource = nullptr;
    _config = nullptr;
    _target = nullptr;
    _ignoredObjects.clear();
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
