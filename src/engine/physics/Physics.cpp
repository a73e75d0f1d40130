/*
 * Answers rays, sphere casts and overlap tests in two stages. `Candidates` brings the world up to
 * date and lets the broad phase pick bodies by their bounds; each of them is then measured
 * exactly, by `Cast` along a way or by `Touch` in one place. Queries that find several colliders
 * sort them before `Fill` cuts the list to the caller's buffer. The layer matrix and the steps are
 * passed on to the `PhysicsWorld` that this object owns.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace QuorvexGames::Engine {
namespace {

/// A sphere to ask the world about; with no radius, a point.
class Probe {
public:
    explicit Probe(float radius) : _shape(radius) {}

    PlacedShape At(Vec3 center) const { return {_shape, btTransform(btMatrix3x3::getIdentity(), ToBullet(center))}; }

private:
    btSphereShape _shape;
};

// The sync makes a transform changed a moment ago count already. The answer is the world's own
// buffer, which the next call of `Near` overwrites, so a loop over it must not start another
// query.
const std::vector<PhysicsBody*>& Candidates(const PlacedShape& shape, Vec3 motion, const QueryFilter& filter) {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Sync();
    return world.Near(shape, motion, filter);
}

/// What a cast makes of a collider that it touches at its start.
enum class AtStart { Miss, HitWhenApproaching, Hit };

/// Advances the probe to the plane that separates it from the body, again and again; that never overshoots a convex
/// shape, and reaches a flat face in one go.
std::optional<RayHit> Cast(const Probe& probe, Ray ray, float distance, const PhysicsBody& body, AtStart atStart) {
    constexpr float Tolerance = 0.002f;
    constexpr int MostAdvances = 24;

    float travelled = 0;
    for (int advance = 0; advance < MostAdvances && travelled <= distance; ++advance) {
        const Gap gap = Measure(probe.At(ray.At(travelled)), body.Placed());
        const float approach = -glm::dot(gap.Normal, ray.Direction);
        if (gap.Distance <= Tolerance) {
            // Only the first round can find a collider touched at the start. Later the probe has
            // come from outside, so a gap this small is a hit whatever `atStart` says.
            if (advance == 0 && (atStart == AtStart::Miss || (atStart == AtStart::HitWhenApproaching && approach <= 0)))
                break;
            return RayHit{&body.Owner, gap.Point, gap.Normal, travelled};
        }
        // A probe that moves along the separating plane or away from it can never cross it.
        // Leaving here also keeps the division below from a zero or negative divisor.
        if (approach <= 0)
            break;
        // The gap is measured along the normal, the way along the ray. With a gap of 3 and a ray
        // at 60 degrees to the normal, `approach` is 0.5 and the probe advances by 6.
        travelled += gap.Distance / approach;
    }
    return std::nullopt;
}

std::optional<RayHit> CastToNearest(Ray ray, float radius, float distance, const QueryFilter& filter, AtStart atStart) {
    const Probe probe(radius);
    std::optional<RayHit> nearest;
    for (const PhysicsBody* body : Candidates(probe.At(ray.Origin), ray.Direction * distance, filter)) {
        // The nearest hit so far shortens the casts that follow. Candidates come in the order in
        // which they joined the world, and the strict comparison leaves a tie with the older one.
        const auto hit = Cast(probe, ray, nearest ? nearest->Distance : distance, *body, atStart);
        if (hit && (!nearest || hit->Distance < nearest->Distance))
            nearest = hit;
    }
    return nearest;
}

/// Copies as much of `found` as fits.
template <class T>
std::span<T> Fill(std::span<T> buffer, const std::vector<T>& found) {
    const std::span<T> filled = buffer.first(std::min(buffer.size(), found.size()));
    std::copy_n(found.begin(), filled.size(), filled.begin());
    return filled;
}

} // namespace

Physics::Physics() : _world(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(Ray ray, float distance, QueryFilter filter) {
    return CastToNearest(ray, 0, distance, filter, AtStart::Miss);
}

std::optional<RayHit> Physics::SphereCast(Ray ray, float radius, float distance, QueryFilter filter) {
    return CastToNearest(ray, radius, distance, filter, AtStart::HitWhenApproaching);
}

std::span<RayHit> Physics::SphereCastAll(Ray ray, float radius, float distance, std::span<RayHit> buffer,
                                         QueryFilter filter) {
    const Probe probe(radius);
    std::vector<RayHit> hits;
    for (const PhysicsBody* body : Candidates(probe.At(ray.Origin), ray.Direction * distance, filter))
        if (const auto hit = Cast(probe, ray, distance, *body, AtStart::Hit))
            hits.push_back(*hit);
    // Whatever the sphere touches at the start has distance 0, so the hit point nearer to the
    // origin decides among those. What is still equal keeps the order of joining.
    std::ranges::stable_sort(
        hits, {}, [&](const RayHit& hit) { return std::pair(hit.Distance, SqrDistance(hit.Point, ray.Origin)); });
    // Cutting comes after sorting, so a buffer that is too small loses the farthest hits.
    return Fill(buffer, hits);
}

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                            QueryFilter filter) {
    const Probe probe(radius);
    std::vector<Collider*> found;
    for (const PhysicsBody* body : Candidates(probe.At(center), {}, filter))
        if (Touch(probe.At(center), body->Placed()))
            found.push_back(&body->Owner);
    std::ranges::stable_sort(found, {}, [&](const Collider* one) { return SqrDistance(one->WorldCenter(), center); });
    return Fill(buffer, found);
}

bool Physics::CheckSphere(Vec3 center, float radius, QueryFilter filter) {
    // One slot is enough to tell whether there was anything.
    Collider* any[1];
    return !OverlapSphere(center, radius, any, filter).empty();
}

void Physics::SetCollisionMask(int layer, LayerMask others) {
    auto& matrix = PhysicsWorld::Current().Matrix;
    for (int other = 0; other < Layers::Count; ++other) {
        // Bit `layer` of each row is cleared and set again only for a layer in `others`. With
        // `layer` 2 and `others` holding 0 and 5, rows 0 and 5 have bit 2 afterwards and the rest
        // do not. Both directions must agree, since a contact asks both rows.
        matrix[other] &= ~Layers::Bit(layer);
        if (Layers::Contains(others, other))
            matrix[other] |= Layers::Bit(layer);
    }
    matrix.at(layer) = others;
}

LayerMask Physics::CollisionMask(int layer) {
    return PhysicsWorld::Current().Matrix.at(layer);
}

std::vector<Collider*> Physics::Scenery(LayerMask layers) {
    std::vector<Collider*> scenery;
    for (const PhysicsBody* body : PhysicsWorld::Current().Bodies())
        if (body->Is.IsScenery && Layers::Contains(layers, body->Is.Layer))
            scenery.push_back(&body->Owner);
    return scenery;
}

std::uint32_t Physics::SceneryRevision() {
    return PhysicsWorld::Current().SceneryRevision;
}

void Physics::Step() {
    _world->Step(Gravity);
}

void Physics::Interpolate() {
    _world->Interpolate();
}

} // namespace QuorvexGames::Engine
