/*
 * Ties an object's collider to the body that Bullet simulates. Enabling, disabling and changing
 * the kinematic state go through the collider's `Rebuild`, while velocities and forces act
 * straight on the Bullet body. `Moving` looks that body up afresh on each call, and without one
 * the getters answer the collider's centre or zero.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsBody.h"

namespace QuorvexGames::Engine {

void RigidBody::OnAttach() {
    _collider = GetObject().RequireComponent<Collider>();
    _collider->_rigidBody = this;
}

void RigidBody::OnEnable() {
    _collider->Rebuild();
}

void RigidBody::OnDisable() {
    if (_collider)
        _collider->Rebuild();
}

void RigidBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    _collider->Rebuild();
}

PhysicsBody* RigidBody::Moving() const {
    PhysicsBody* body = PhysicsBody::Of(*_collider);
    return body && body->Is.IsDynamic ? body : nullptr;
}

Vec3 RigidBody::Position() const {
    const PhysicsBody* body = Moving();
    return body ? FromBullet(body->Body.getCenterOfMassPosition()) : _collider->WorldCenter();
}

Vec3 RigidBody::Velocity() const {
    const PhysicsBody* body = Moving();
    return body ? FromBullet(body->Body.getLinearVelocity()) : Vec3();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (PhysicsBody* body = Moving())
        body->Body.setLinearVelocity(ToBullet(velocity));
}

void RigidBody::SetAngularVelocity(Vec3 degrees) {
    if (PhysicsBody* body = Moving())
        body->Body.setAngularVelocity(ToBullet(glm::radians(degrees)));
}

Vec3 RigidBody::VelocityChange(Vec3 force, ForceMode mode) const {
    const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool dependsOnMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // An impulse of 10 on a mass of 2 changes the velocity by 5; a force of 10 gives that times
    // the length of a step.
    return force * (lastsAStep ? Time::PhysicsStep : 1) / (dependsOnMass ? Mass : 1);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    SetVelocity(Velocity() + VelocityChange(force, mode));
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode) {
    constexpr float Leverage = 0.4f; // How far off its middle the blast catches the body, as a share of its size.

    PhysicsBody* body = Moving();
    if (!body)
        return;
    const Vec3 offset = _collider->WorldCenter() - center;
    // Fades linearly: 4 units away with a radius of 10 leaves 0.6.
    const float strength = radius > 0 ? Clamp01(1 - glm::length(offset) / radius) : 1;
    const Vec3 away = Normalized(offset + Axis::Up * upwards);
    const Vec3 change = VelocityChange((away == Vec3() ? Axis::Up : away) * force * strength, mode);
    // The axis is level and square to the push, so the body rolls the way it flies, and a push
    // straight up adds no spin. Sizes below 1 count as 1, which limits the spin of small bodies.
    const Vec3 spin = glm::cross(Axis::Up, change) * Leverage / std::max(glm::length(_collider->HalfExtents()), 1.0f);

    SetVelocity(Velocity() + change);
    body->Body.setAngularVelocity(body->Body.getAngularVelocity() + ToBullet(spin));
}

} // namespace QuorvexGames::Engine
