/*
 * Turns a collider's size and flags into world measures and keeps its physics body in line with
 * them. A change of role goes through `Rebuild`, which refreshes the body at once, while a new
 * size only marks it stale until the world next follows its transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBody.h"

namespace QuorvexGames::Engine {

Collider::Collider(Form form, Vec3 size, Vec3 center) : _size(size), _center(center), _form(form) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Rebuild();
    return *this;
}

void Collider::Resize(Vec3 size) {
    _size = size;
    if (_body)
        _body->Invalidate();
}

Vec3 Collider::HalfExtents() const {
    const Vec3 half = glm::abs(_size * GetTransform().Scale()) / 2.0f;
    if (_form == Form::Box)
        return half;
    if (_form == Form::Sphere)
        return Vec3(std::max({half.x, half.y, half.z}));
    // A capsule is never lower than its own caps: radius 0.5 with height 0.6 gives half extents of
    // 0.5 on every axis, a sphere. `WorldBounds` and `MakeShape` rely on this when they subtract
    // the radius from the half height.
    const float radius = std::max(half.x, half.z);
    return {radius, std::max(half.y, radius), radius};
}

Bounds Collider::WorldBounds() const {
    const Quat rotation = GetTransform().Rotation();
    const Vec3 half = HalfExtents();
    const auto along = [&](Vec3 axis, float length) { return glm::abs(rotation * axis) * length; };
    const Vec3 reach = _form == Form::Box
                           ? along(Axis::Right, half.x) + along(Axis::Up, half.y) + along(Axis::Forward, half.z)
                           : along(Axis::Up, half.y - half.x) + half.x;
    return {WorldCenter() - reach, WorldCenter() + reach};
}

bool Collider::IsScenery() const {
    return !_isTrigger && !_isCharacter && !_rigidBody;
}

void Collider::Rebuild() {
    // Once made, the body is kept, so disabling the collider only takes it out of the world.
    if (!_body && (IsActiveAndEnabled() || _rigidBody))
        _body = std::make_unique<PhysicsBody>(*this);
    if (_body)
        _body->Refresh();
}

} // namespace QuorvexGames::Engine
