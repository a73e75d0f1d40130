/*
 * Builds the object tree, keeps its active flags and layers, and searches it for components. A
 * change of activity goes down the tree in `PropagateActive`, which settles the flags and gathers
 * the components affected, and `CatchUp` then runs their hooks. Destruction is only queued here;
 * the scene carries it out later. Objects made during a construction stay inactive until the scene
 * releases them.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace QuorvexGames::Engine {

GameObject::GameObject(std::string name) : Name(std::move(name)) {}

GameObject::~GameObject() {
    while (!_components.empty()) {
        // Components go in reverse order of adding. Each is moved out first, so the list no longer
        // holds it while its destructor runs.
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = Scene::Instance();
    auto* object = new GameObject(std::move(name)); // Owned by the hierarchy; see Scene::Delete.
    object->_transform._parent = parent;
    object->_transform.Siblings().push_back(&object->_transform);
    // While this flag is set the object counts as inactive, so the `RefreshActive` below runs no
    // hooks for it; `Scene::Construct` clears the flag and catches up.
    object->_underConstruction = scene._constructionDepth > 0;
    if (object->_underConstruction)
        scene._underConstruction.emplace_back(object);
    object->RefreshActive();
    return *object;
}

GameObject& GameObject::CreateChild(std::string name) {
    GameObject& child = Create(std::move(name), &_transform);
    // Written directly rather than through `SetLayer`, as the new child has no components to tell.
    child._layer = _layer;
    return child;
}

GameObject* GameObject::Parent() const {
    return _transform._parent ? &_transform._parent->_object : nullptr;
}

std::string GameObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + Name : Name;
}

// A child's whole subtree comes before its next sibling: with children A and B, where A also holds
// a B, the B inside A is found.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (const Transform* child : _transform._children) {
        if (child->_object.Name == name)
            return &child->_object;
        if (GameObject* found = child->_object.FindChild(name))
            return found;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        RefreshActive();
}

// The flags of the whole tree are settled before any hook runs, and each component then catches up with the flags as
// they are at its turn. So a hook may switch, move or add to the very tree that is being walked.
void GameObject::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    CatchUp(affected);
}

// Two passes, so that each component here has had its chance to be created before the first
// `OnEnable` runs. Routines are stopped here because they depend on the object being active, not
// on the component's own switch.
void GameObject::CatchUp(const std::vector<Component*>& affected) {
    for (Component* component : affected)
        component->EnsureCreated();
    for (Component* component : affected) {
        component->RefreshRunning();
        if (!component->_object->_activeInHierarchy)
            component->StopRoutines();
    }
}

void GameObject::PropagateActive(std::vector<Component*>& affected) {
    // The parent's flag must be up to date already, which holds because the walk writes each
    // object before its children.
    const bool active = _activeSelf && !_underConstruction && (!Parent() || Parent()->_activeInHierarchy);
    // An unchanged flag changes nothing further down, so the walk stops. An object switched on
    // below an inactive parent ends here, with no component affected.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (Transform* child : _transform._children)
        child->_object.PropagateActive(affected);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count)
        Fail("{}: there is no layer {}", Path(), layer);
    // The hooks may add components, so the loop goes by index and reads the size anew each time.
    if (std::exchange(_layer, layer) != layer)
        for (std::size_t i = 0; i < _components.size(); ++i)
            _components[i]->OnLayerChanged();
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : _transform._children)
        child->_object.SetLayerRecursively(layer);
}

void GameObject::Destroy() {
    // Queued once only, however often it is called.
    if (!std::exchange(_doomed, true)) {
        Scene::Instance()._doomedObjects.emplace_back(this);
        ++_transform.Root()._shapes;
    }
}

// The order matters: the object must be set before `OnAttach` can use it, and `RefreshRunning`
// does nothing until the component is created. On an inactive object just `OnAttach` runs now, and
// the rest follows from `CatchUp` when it becomes active.
void GameObject::Attach(Component* component) {
    _components.emplace_back(component);
    component->_object = this;
    component->OnAttach();
    component->EnsureCreated();
    component->RefreshRunning();
}

// The pointer has been cast to the wanted type before it became `void*`, so `GetComponent` may
// cast it straight back, even for an interface at another address within the component.
void* GameObject::Find(Caster cast) const {
    for (const auto& component : _components)
        if (void* found = cast(component.get()))
            return found;
    return nullptr;
}

void* GameObject::FindBelow(Caster cast, Inactive inactive) const {
    if (void* found = Find(cast))
        return found;
    // Only the switches of descendants are tested, not that of the object the search starts from.
    for (const Transform* child : _transform._children)
        if (inactive == Inactive::Include || child->_object._activeSelf)
            if (void* found = child->_object.FindBelow(cast, inactive))
                return found;
    return nullptr;
}

// Components come before children, which gives hierarchy order. `visit` must not add components or
// children, as that would upset the loops; gather first and act afterwards.
void GameObject::VisitBelow(Inactive inactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components)
        visit(*component);
    for (const Transform* child : _transform._children)
        if (inactive == Inactive::Include || child->_object._activeSelf)
            child->_object.VisitBelow(inactive, visit);
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    Fail("{} has no {}", Path(), TypeName(type));
}

} // namespace QuorvexGames::Engine
