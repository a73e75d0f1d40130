#pragma once

#include "engine/base/Single.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <array>

namespace QuorvexGames::Engine {

/// A scene change under way.
struct SceneLoad {
    float Progress = 0; ///< Stays at 0.9 while activation is held back.
    bool AllowActivation = true;
    bool IsDone = false;
};

/// Owns every scene object and calls the hooks of their components.
class Scene final : public Single<Scene> {
public:
    std::array<std::string, Layers::Count> LayerNames;

    Scene();
    ~Scene();

    /// Adds a scene to those that can be loaded and answers its index. `build` creates its objects; their creation
    /// hooks run when it has returned.
    int AddScene(Action build);
    /// Destroys every root that is not kept across scenes and builds the scene. Not for use within a frame.
    void Load(int index);
    /// The same at the end of a later frame, once activation is allowed.
    std::shared_ptr<SceneLoad> LoadAsync(int index);
    /// Runs `build`, holding back the hooks of the objects it creates until it has returned.
    void Construct(const Action& build);

    const std::vector<Transform*>& Roots() const { return _roots; }
    /// The first active object of that name, in hierarchy order.
    GameObject* Find(std::string_view name) const;

    /// Every component that is a `T`, in hierarchy order. It walks the whole scene: not for every frame.
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Visit(inactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.push_back(match);
        });
        return found;
    }

    template <class T>
    T* FindFirst(Inactive inactive = Inactive::Skip) const {
        const auto found = FindAll<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Component;
    friend class GameObject;
    friend class Runtime;
    friend class Transform;

    /// A component as it was when it joined a list; stale once it has been disabled or destroyed. Stale entries are
    /// emptied before their components are freed, so a target is followed without asking its handle.
    struct Entry {
        Component* Target;
        std::uint32_t Run;

        Component* Get() const;
    };

    void Visit(Inactive inactive, const std::function<void(Component&)>& visit) const;
    void Enlist(Component& component);
    void JoinTicks(Component& component);
    void RunFirstFrames();
    void RunTick(Component::Tick tick, void (Component::*hook)());
    void DropStale(Component::Tick tick);
    void EmptyStale();
    void PhysicsStep() { RunTick(Component::PhysicsTick, &Component::OnPhysicsStep); }
    void Update() { RunTick(Component::UpdateTick, &Component::OnUpdate); }
    void LateUpdate() { RunTick(Component::LateTick, &Component::OnLateUpdate); }
    void Broadcast(const std::function<void(Component&)>& call);
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    void EndFrame();
    void DestroyDoomed();
    void DestroyAll();
    static void Retire(Component& component);
    static void Delete(GameObject& object);

    std::vector<Transform*> _roots;
    std::vector<Entry> _awaitingFirstFrame;
    std::array<std::vector<Entry>, Component::TickCount> _ticking;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<GameObject>> _underConstruction;
    int _constructionDepth = 0;
    std::vector<Action> _scenes;
    std::shared_ptr<SceneLoad> _load;
    int _loadIndex = 0;
};

} // namespace QuorvexGames::Engine
