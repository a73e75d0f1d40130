#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {

/// `Force` and `Acceleration` act for one physics step, the others at once; `Force` and `Impulse` depend on the mass.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// Lets the physics move its object, smoothly between the steps. Add the object's collider first; with that disabled or
/// made a trigger, the body flies through everything. Setting the transform's pose teleports it.
class RigidBody final : public Component {
public:
    // Read when the body starts to move.
    float Mass = 1;
    float Friction = 0.7f;
    float Bounciness = 0.3f;
    float AngularDamping = 0.3f;   ///< The share of its spin that it loses in a second.
    Ref<GameObject> PassesThrough; ///< It does not collide with the colliders on this object.

    /// Raised after each physics step for every collider that it touches.
    Event<Collider&> Touched;

    /// A kinematic body stays where its transform is, and loses its velocity.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool UsesGravity() const { return _usesGravity; }
    void SetUseGravity(bool usesGravity) { _usesGravity = usesGravity; }
    Collider& GetCollider() const { return *_collider; }

    /// Of its collider's centre at the last step, which the transform lags behind.
    Vec3 Position() const;

    // These do nothing unless the body is running and not kinematic.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Degrees a second about each world axis.
    void SetAngularVelocity(Vec3 degrees);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `center`, as if that lay `upwards` lower, and sets it tumbling. The force fades to
    /// nothing at `radius`; with a radius of 0 it does not fade.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode = ForceMode::Force);

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Null unless it is being simulated.
    class PhysicsBody* Moving() const;
    Vec3 VelocityChange(Vec3 force, ForceMode mode) const;

    Ref<Collider> _collider;
    bool _isKinematic = false;
    bool _usesGravity = true;
};

} // namespace QuorvexGames::Engine
