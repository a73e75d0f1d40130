/*
 * Keeps the tree of scene objects and computes world poses only when they are asked for. A setter
 * changes the local pose and marks the world pose stale, down through the descendants; a getter
 * refreshes first, which brings the parents up to date before the transform itself. A refresh also
 * lists the transform with its parent, so that the next invalidation knows which children are
 * fresh. A change of parent has to keep these lists, the siblings, the marks and the shape
 * counters in step.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace QuorvexGames::Engine {

namespace {

/// An axis that is scaled to nothing has no inverse; it keeps `fallback`.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : fallback[axis];
    return value;
}

} // namespace

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Scene::Instance()._roots;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == _parent)
        return;
    if (parent && parent->IsWithin(*this))
        Fail("{} cannot be moved into itself", _object.Path());

    // Read before the links change, as the getters go through the old parent.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    Unlist();
    std::erase(Siblings(), this);
    if (_parent)
        _parent->AddMarks(-std::int64_t(_marks));
    // Counted at the old root and, below, at the new one, so that both trees notice the move; a
    // transform without a parent is its own root.
    ++Root()._shapes;
    _parent = parent;
    ++Root()._shapes;
    ++_parentings;
    if (_parent)
        _parent->AddMarks(_marks);
    Siblings().push_back(this);
    Invalidate();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of 2 becomes a local 3; on an axis where the parent is
        // scaled to nothing, the local scale stays.
        SetLocalScale(parent ? Divide(scale, parent->Scale(), _scale) : scale);
    }

    for (std::size_t i = 0; i < _object._components.size(); ++i)
        _object._components[i]->OnParentChanged(keep);
    _object.RefreshActive();
}

int Transform::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped to the list without this one: of three siblings, index 5 becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    ++Root()._shapes;
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(int(Siblings().size()));
}

void Transform::SetLocalPosition(Vec3 position) {
    // An equal value leaves the cached poses and the version alone.
    if (std::exchange(_position, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation)
        Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale)
        Invalidate();
}

void Transform::ResetLocal() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(1);
}

Quat Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}

Vec3 Transform::Scale() const {
    Refresh();
    return _worldScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes the local poses from the root downwards, without the cached matrix. With no parent,
    // no rotation, position (1, 0, 0) and scale 2, the world point (5, 0, 0) becomes (2, 0, 0).
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Divide(glm::conjugate(_rotation) * (inParent - _position), _scale, {});
}

std::uint32_t Transform::Version() const {
    // The count goes up in a refresh, so a pending one has to run before the answer.
    Refresh();
    return _version;
}

void Transform::AddMarks(std::int64_t change) {
    for (Transform* transform = this; transform; transform = transform->_parent)
        transform->_marks = std::uint32_t(transform->_marks + change);
}

void Transform::Invalidate() const {
    if (std::exchange(_stale, true))
        return;
    const std::size_t fresh = std::exchange(_freshCount, 0);
    const auto visit = [](const Transform* child) {
        child->_listed = false;
        child->Invalidate();
    };
    // A count of 3 says only that the two slots were not enough, so every child is visited.
    if (fresh > _freshChildren.size())
        std::ranges::for_each(_children, visit);
    else
        std::for_each_n(_freshChildren.begin(), fresh, visit);
}

void Transform::Unlist() {
    if (!std::exchange(_listed, false))
        return;
    // Past the slots, the parent's next invalidation visits its children, and this is no longer one of them.
    std::uint8_t& fresh = _parent->_freshCount;
    if (fresh <= _parent->_freshChildren.size()) {
        // The last listed child fills the gap: with A and B listed, taking out A leaves B in the
        // first slot and a count of 1.
        const auto end = _parent->_freshChildren.begin() + fresh--;
        *std::find(_parent->_freshChildren.begin(), end, this) = *(end - 1);
    }
}

void Transform::Refresh() const {
    if (!std::exchange(_stale, false))
        return;
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    const Mat4 local{Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                     Vec4(_position, 1)};
    if (_parent) {
        _localToWorld = _parent->LocalToWorld() * local;
        // Read without a refresh, as LocalToWorld has just done the parent's.
        _worldRotation = _parent->_worldRotation * _rotation;
        _worldScale = _parent->_worldScale * _scale;
        std::uint8_t& fresh = _parent->_freshCount;
        // A child that went stale on its own is still listed, and must not be counted twice.
        if (!std::exchange(_listed, true) && fresh <= _parent->_freshChildren.size()) {
            if (fresh < _parent->_freshChildren.size())
                _parent->_freshChildren[fresh] = this;
            ++fresh;
        }
    } else {
        _localToWorld = local;
        _worldRotation = _rotation;
        _worldScale = _scale;
    }
    ++_version;
}

} // namespace QuorvexGames::Engine
