#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {

class PhysicsBody;
class RigidBody;

/// A volume that follows its object's pose, scale and layer. A solid one blocks bodies and characters and is found by
/// queries. A trigger blocks nothing and notices the solid colliders inside it, never other triggers: at each physics
/// step the components of both objects get `OnTriggerEnter`, `OnTriggerStay` or `OnTriggerExit`.
class Collider : public Component {
public:
    enum class Form { Box, Sphere, Capsule };

    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    Collider& SetTrigger(bool isTrigger = true);

    /// In the object's own space.
    Vec3 Center() const { return _center; }

    Form GetForm() const { return _form; }
    Vec3 WorldCenter() const { return GetTransform().TransformPoint(_center); }
    /// Half the size along its own axes, after scaling.
    Vec3 HalfExtents() const;
    /// Also right while it is disabled.
    Bounds WorldBounds() const;

    /// The top of its hierarchy: the thing that a hit on this collider counts for.
    GameObject& Root() const { return GetTransform().Root().GetObject(); }
    /// Solid, and neither a character nor a rigid body.
    bool IsScenery() const;

protected:
    Collider(Form form, Vec3 size, Vec3 center);

    Vec3 LocalSize() const { return _size; }
    void Resize(Vec3 size);

    void OnEnable() override { Rebuild(); }
    void OnDisable() override { Rebuild(); }
    void OnLayerChanged() override { Rebuild(); }

private:
    friend class CharacterController;
    friend class PhysicsBody;
    friend class RigidBody;

    void Rebuild();

    std::unique_ptr<PhysicsBody> _body; ///< Made when it is first needed.
    Ref<RigidBody> _rigidBody;
    Vec3 _size;
    Vec3 _center;
    Form _form;
    bool _isTrigger = false;
    bool _isCharacter = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(Form::Box, size, center) {}

    Vec3 Size() const { return LocalSize(); }
    void SetSize(Vec3 size) { Resize(size); }
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(Form::Sphere, Vec3(2 * radius), center) {}

    float Radius() const { return LocalSize().x / 2; }
    void SetRadius(float radius) { Resize(Vec3(2 * radius)); }
};

/// Upright; `height` includes the caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {})
        : Collider(Form::Capsule, {2 * radius, height, 2 * radius}, center) {}

    float Radius() const { return LocalSize().x / 2; }
};

} // namespace QuorvexGames::Engine
