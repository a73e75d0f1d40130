#pragma once

#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"

namespace QuorvexGames::Engine {

/// A piece of behaviour on a scene object, which owns it. The constructor runs before it is attached, so whatever
/// needs the object belongs in `OnAttach` or `OnCreate`.
class Component : public Object {
public:
    GameObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Its own switch, and whether it is running: switched on, on an object that is active in the hierarchy.
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }
    void SetEnabled(bool enabled);

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Like `Run`, but resumed after the frame's updates and ended when the object is deactivated (disabling only the
    /// component does not end it). On an inactive object it logs an error and starts nothing.
    TaskHandle StartRoutine(Task<> routine);
    void StopRoutines() { StopJobs(JobKind::Routine); }

    /// Called by the physics on the objects of both colliders.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    /// At once when it is added, even to an inactive or half-built object.
    virtual void OnAttach() {}
    /// Once, when its object is first active. All of a tree's creation hooks run before any of its enable hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Everything destroyed in the same frame is still alive.
    virtual void OnDestroy() {}

    /// Counts it in `Transform::MarksWithin` of its object and their ancestors, while it is marked and attached.
    void MarkForWalks(bool marked = true);

    /// Its own object was given another parent or layer; called whether active or not.
    virtual void OnParentChanged(Keep) {}
    virtual void OnLayerChanged() {}

    /// Called on the created components of active objects.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Transform;

    enum Tick : std::uint8_t { PhysicsTick, UpdateTick, LateTick, TickCount };

    // Called on running components in the order they were enabled. Override them but do not call them: the defaults
    // take the component off that list for good, so a hook costs nothing where it is not used.
    virtual void OnPhysicsStep() { _wantsTick[PhysicsTick] = false; }
    virtual void OnUpdate() { _wantsTick[UpdateTick] = false; }
    virtual void OnLateUpdate() { _wantsTick[LateTick] = false; }

    void EnsureCreated();
    void RefreshRunning();

    GameObject* _object = nullptr;
    std::uint32_t _run = 0; ///< Counts its enablings, which tells stale entries of the scene's lists from live ones.
    bool _wantsTick[TickCount] = {true, true, true};
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _hadFirstFrame = false;
    bool _doomed = false;
    bool _destroyed = false;
    bool _marked = false;
};

} // namespace QuorvexGames::Engine
