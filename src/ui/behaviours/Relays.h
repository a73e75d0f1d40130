#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/input/Pointer.h"

// Components that pass on what happens to their object.
namespace QuorvexGames::Valdrune {

enum class SoundType;

/// Reports what enters, stays in and leaves the trigger volume on its object.
class TriggerVolumeEvent final : public Component {
public:
    Event<> Entered, Stayed, Exited;

    /// From now on only the colliders whose root is this object count.
    void SetCanOnlyBeTriggeredBy(GameObject* go) { _canOnlyBeTriggeredBy = go; }

private:
    void OnTriggerEnter(Collider& other) override { Relay(Entered, other); }
    void OnTriggerStay(Collider& other) override { Relay(Stayed, other); }
    void OnTriggerExit(Collider& other) override { Relay(Exited, other); }
    void Relay(const Event<>& event, const Collider& other) const;

    Ref<GameObject> _canOnlyBeTriggeredBy;
};

class ITrigger {
public:
    virtual void TriggerEnter(Collider& other) = 0;
    virtual void TriggerStay(Collider& other) = 0;
    virtual void TriggerExit(Collider& other) = 0;

protected:
    ~ITrigger() = default;
};

/// Hands the contacts of its trigger to a component of another object.
class TriggerRedirector final : public MyBehaviour {
public:
    explicit TriggerRedirector(GameObject& target) : _target(target) {}

private:
    void OnTriggerEnter(Collider& other) override { Target().TriggerEnter(other); }
    void OnTriggerStay(Collider& other) override { Target().TriggerStay(other); }
    void OnTriggerExit(Collider& other) override { Target().TriggerExit(other); }
    ITrigger& Target() const { return _target->RequireComponent<ITrigger>(); }

    Ref<GameObject> _target;
};

using IMouseEvent = IColliderPointerHandler;

/// Reports the touches on its object's collider.
class MouseEventTrigger final : public Component, public IMouseEvent {
public:
    Event<> Down, Drag, Enter, Exit, Over, Up, UpAsButton;

    void OnPointerPressed() override { Down.Raise(); }
    void OnPointerDragged() override { Drag.Raise(); }
    void OnPointerEntered() override { Enter.Raise(); }
    void OnPointerExited() override { Exit.Raise(); }
    void OnPointerOver() override { Over.Raise(); }
    void OnPointerReleased() override { Up.Raise(); }
    void OnPointerClicked() override { UpAsButton.Raise(); }
};

/// Hands the touches on its object's collider to the `IMouseEvent` of another object.
class MouseRedirector final : public Component, public IMouseEvent {
public:
    explicit MouseRedirector(GameObject& target) : _target(target) {}

    void OnPointerPressed() override { Target().OnPointerPressed(); }
    void OnPointerDragged() override { Target().OnPointerDragged(); }
    void OnPointerEntered() override { Target().OnPointerEntered(); }
    void OnPointerExited() override { Target().OnPointerExited(); }
    void OnPointerOver() override { Target().OnPointerOver(); }
    void OnPointerReleased() override { Target().OnPointerReleased(); }
    void OnPointerClicked() override { Target().OnPointerClicked(); }

private:
    IMouseEvent& Target() const { return _target->RequireComponent<IMouseEvent>(); }

    Ref<GameObject> _target;
};

/// A component that answers the named events of animations.
class IAnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view eventName) = 0;

protected:
    ~IAnimationListener() = default;
};

/// For a clip's events to call: tells every listener on another object.
class AnimatorEventRedirector : public MyBehaviour {
public:
    Ref<GameObject> target;

    void AnimEvent(std::string_view eventName) const;
};

/// The same, with numbered events of its own besides.
class AnimationEventRedirector final : public AnimatorEventRedirector {
public:
    std::deque<Engine::Event<>> _events;

    void Event(int eventID) const { _events.at(eventID).Raise(); }
};

class AnimationSoundTrigger final : public MyBehaviour {
public:
    void TriggerSound(SoundType sound) const;
};

/// Posts `ScreenOrientationChanged` when its rectangle changes size.
class ScreenOrientationDetector final : public MyBehaviour {
    void OnCreate() override;
};

} // namespace QuorvexGames::Valdrune
