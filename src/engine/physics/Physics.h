#pragma once

#include "engine/base/Math.h"
#include "engine/base/Single.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace QuorvexGames::Engine {

/// Which colliders a query sees: `{mask}` or `{.Mask = mask, .Ignored = &shooter}`.
struct QueryFilter {
    LayerMask Mask = Layers::All;
    const GameObject* Ignored = nullptr; ///< With everything below it.
    bool Triggers = false;
};

struct RayHit {
    Collider* Target = nullptr; ///< Valid for the rest of the frame.
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0; ///< How far the ray, or the sphere's centre, got.
};

/// Queries on the enabled colliders, which see every transform as it is now. Results never depend on addresses.
class Physics final : public Single<Physics> {
public:
    static constexpr float Unlimited = 10000; ///< A distance beyond any scene.

    Vec3 Gravity{0, -9.81f, 0};

    Physics();
    ~Physics();

    /// The nearest hit. A ray does not see a collider that it starts in.
    static std::optional<RayHit> Raycast(Ray ray, float distance = Unlimited, QueryFilter filter = {});
    /// The nearest hit. A collider that the sphere touches at the start is hit, at distance 0, only when the sphere
    /// heads into it.
    static std::optional<RayHit> SphereCast(Ray ray, float radius, float distance = Unlimited, QueryFilter filter = {});
    /// Everything that the sphere touches on its way, the start included, nearest first. Answers the filled part of
    /// `buffer`.
    static std::span<RayHit> SphereCastAll(Ray ray, float radius, float distance, std::span<RayHit> buffer,
                                           QueryFilter filter = {});
    /// The colliders that touch a sphere, nearest first. Answers the filled part of `buffer`.
    static std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                              QueryFilter filter = {});
    static bool CheckSphere(Vec3 center, float radius, QueryFilter filter = {});

    /// The layer matrix: makes `layer` collide with, and trigger on, exactly `others`, both ways round. At first every
    /// layer meets every other. Queries go by their own masks.
    static void SetCollisionMask(int layer, LayerMask others);
    static LayerMask CollisionMask(int layer);

    /// The colliders that are scenery on these layers, oldest first.
    static std::vector<Collider*> Scenery(LayerMask layers);
    /// Changes whenever scenery appears or goes.
    static std::uint32_t SceneryRevision();

private:
    friend class PhysicsWorld;
    friend class Runtime;

    void Step();
    void Interpolate();

    std::unique_ptr<class PhysicsWorld> _world;
};

} // namespace QuorvexGames::Engine
