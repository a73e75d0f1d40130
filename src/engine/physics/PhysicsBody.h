#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

// Private to engine/physics.
namespace QuorvexGames::Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A convex shape somewhere in the world.
struct PlacedShape {
    const btConvexShape& Shape;
    btTransform Pose;
};

/// How two shapes lie to each other.
struct Gap {
    float Distance = 0; ///< Below 0 when they overlap.
    Vec3 Normal;        ///< From the second towards the first.
    Vec3 Point;         ///< On the second.
};

Gap Measure(const PlacedShape& first, const PlacedShape& second);
/// Cheaper than `Measure` when one lies deep inside the other.
bool Touch(const PlacedShape& first, const PlacedShape& second);

/// A collider as the physics world knows it. Every sync reads the first cache line of each body, so that line holds all
/// that a sync, a broad-phase query and a touch test read outside the library's body; the library's pose follows it.
class alignas(64) PhysicsBody {
public:
    /// What it was when it joined the world; it joins afresh when any of this changes.
    struct Role {
        int Layer = 0;
        bool Collides = false; ///< Its collider is running.
        bool IsTrigger = false;
        bool IsDynamic = false;
        bool IsScenery = false;

        bool IsSolid() const { return Collides && !IsTrigger; }
        bool IsPresent() const { return Collides || IsDynamic; }
        bool operator==(const Role&) const = default;
    };

    /// Of a trigger: the solid bodies that its volume met at the last step, oldest first, and what that answer took
    /// for granted. It holds until the trigger moves or the filter changes; bodies that move are looked at again.
    struct Findings {
        std::vector<PhysicsBody*> Bodies;
        btDbvtVolume Bounds; ///< Of the trigger's volume.
        LayerMask Mask = 0;
        std::uint32_t Parenting = 0; ///< `Transform::ParentingVersion`, for the trigger's own hierarchy is ignored.
        bool IsCurrent = false;
    };

private:
    Transform& _transform;
    std::unique_ptr<btConvexShape> _shape;
    std::uint32_t _version = 0;
    bool _isStale = true;

public:
    bool HasMoved = false; ///< Listed by the world among the bodies that moved since the triggers last looked.
    Role Is;
    Collider& Owner;
    std::uint64_t Order = 0; ///< Rises with each body that joins the world; it breaks every tie.
    btRigidBody Body{0, nullptr, nullptr};
    std::vector<Ref<Collider>> Contacts; ///< Of a trigger: what was inside it at the last step.
    Findings Inside;

    explicit PhysicsBody(Collider& owner);
    ~PhysicsBody();

    /// Null for a collider that has never been enabled.
    static PhysicsBody* Of(const Collider& collider) { return collider._body.get(); }
    static PhysicsBody& Of(const btCollisionObject& object);
    static PhysicsBody& Of(const btBroadphaseProxy& proxy);

    /// Joins or leaves the world, as its collider and rigid body now ask.
    void Refresh();
    RigidBody* GetRigidBody() const { return Owner._rigidBody.Get(); }
    PlacedShape Placed() const { return {*_shape, Body.getWorldTransform()}; }

    /// Takes over what the game did to the transform or the collider's size.
    void FollowTransform() {
        if (_transform.Version() != _version || _isStale)
            ReadTransform();
    }
    void Invalidate() { _isStale = true; }

    void BeforeStep(Vec3 gravity);
    /// Puts the transform between the body's poses before (0) and after (1) the last step.
    void LeadTransform(float progress);

private:
    void ReadTransform();
    void MakeShape(Vec3 halfExtents);
    void SetUpMotion(bool keepVelocity);

    Vec3 _halfExtents;
    btTransform _poseBeforeStep;
    Vec3 _knownPosition; ///< Of a dynamic body: the transform's pose when it was last read or written.
    Quat _knownRotation;
};

} // namespace QuorvexGames::Engine
