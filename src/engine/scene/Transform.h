#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <array>

namespace QuorvexGames::Engine {

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };

/// A scene object's pose and its place in the hierarchy. Whatever is not called local is in world space.
class Transform final : public Object {
public:
    GameObject& GetObject() const { return _object; }

    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// In order. Copy the list before a loop that moves or adds children.
    const std::vector<Transform*>& Children() const { return _children; }
    /// Makes this the last child of `parent`, or a root. Throws when that would make a loop.
    void SetParent(Transform* parent, Keep keep = Keep::World);
    /// True for the transform itself too.
    bool IsWithin(const Transform& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// No offset, no rotation, scale 1.
    void ResetLocal();

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the local scales; exact unless a rotated child has an unevenly scaled parent.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from an earlier answer when the world pose may have changed since.
    std::uint32_t Version() const;
    /// Differs from an earlier answer when any object may have been given another parent since.
    static std::uint32_t ParentingVersion() { return _parentings; }
    /// Asked of a root: differs from an earlier answer when an object below it may have been moved into or out of it,
    /// given another place among its siblings or doomed since.
    std::uint32_t ShapeVersion() const { return _shapes; }

    /// How many components of this object and of its descendants are marked (see `Component::MarkForWalks`). A walk
    /// that looks for marked components passes over a subtree without any.
    std::uint32_t MarksWithin() const { return _marks; }

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;

    explicit Transform(GameObject& object) : _object(object) {}
    /// Marks the world pose of this transform and of its descendants for a refresh.
    void Invalidate() const;
    void Refresh() const;
    /// Leaves the parent's fresh children, before it leaves the parent.
    void Unlist();
    std::vector<Transform*>& Siblings() const;
    /// To this transform's count and to those of its ancestors.
    void AddMarks(std::int64_t change);

    inline static std::uint32_t _parentings = 0;

    GameObject& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint32_t _marks = 0; ///< Next to the children, which a walk reads with it.
    std::uint32_t _shapes = 0;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale{1};
    // Next to the world pose, whose refresh reads the flag first, and together, as an invalidation reads them all.
    mutable std::uint32_t _version = 0;
    mutable bool _stale = true;   ///< When set, it is set on every descendant too.
    mutable bool _listed = false; ///< Counted in the parent's `_freshCount`.
    /// How many children have refreshed their world pose since this transform was last invalidated. Every other child
    /// is stale already, and an invalidation visits these alone: those in `_freshChildren`, or every child when they
    /// are more than it holds. Zero while this is stale.
    mutable std::uint8_t _freshCount = 0;
    /// Held here rather than in a list of its own, which would cost a refresh one more cache line: most transforms
    /// have no more fresh children than this.
    mutable std::array<const Transform*, 2> _freshChildren{};
};

} // namespace QuorvexGames::Engine
