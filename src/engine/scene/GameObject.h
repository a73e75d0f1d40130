#pragma once

#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// A node of the scene: a transform and a list of components. The scene owns it.
class GameObject final : public Object {
public:
    std::string Name;
    std::string Tag;

    /// A new empty object, at the origin of `parent` or of the world.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    /// A new last child on this object's layer.
    GameObject& CreateChild(std::string name);
    ~GameObject() override;

    Transform& GetTransform() const { return _transform; }
    GameObject* Parent() const;
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    /// The first descendant of that name, depth first, active or not.
    GameObject* FindChild(std::string_view name) const;

    /// Its own switch, and whether that of every ancestor is on too.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// From 0 to 31; see `Layers`.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// Takes effect, for the descendants too, at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed; }
    /// Lets this object survive scene changes while it is a root.
    void KeepAcrossScenes() { _survives = true; }

    /// On an active object the creation and enable hooks run before this returns; within a template they wait for it.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(Find(Cast<T>));
    }

    /// The same, throwing when there is none.
    template <class T>
    T& RequireComponent() const {
        if (T* component = GetComponent<T>())
            return *component;
        ThrowMissing(typeid(T));
    }

    /// Searches this object and then its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->Parent())
            if (T* component = object->GetComponent<T>())
                return component;
        return nullptr;
    }

    /// Searches this object and its descendants, depth first. Skipped are those below this object that are switched
    /// off themselves, with all that they hold.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindBelow(Cast<T>, inactive));
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        VisitBelow(inactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.push_back(match);
        });
        return found;
    }

    /// In the order they were added. Walk it by index where the loop may add one.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;

    using Caster = void* (*)(Component*);
    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    explicit GameObject(std::string name);
    void Attach(Component* component);
    void* Find(Caster cast) const;
    void* FindBelow(Caster cast, Inactive inactive) const;
    void VisitBelow(Inactive inactive, const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    static void CatchUp(const std::vector<Component*>& affected);

    mutable Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _underConstruction = false; ///< Made by a template that has not returned yet.
    bool _doomed = false;
    bool _survives = false;
};

} // namespace QuorvexGames::Engine
