#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/input/Pointer.h"

namespace QuorvexGames::Engine {

enum class ControlState { Normal, Pressed, Disabled };

/// What every control has. It answers touches only while three switches are on: its object is active (off: it is
/// gone), it is enabled (off: it looks as usual) and it is interactable (off: it looks disabled).
class Selectable : public CanvasComponent, public IPointerHandler {
public:
    /// What takes its touches and its tint: the graphic on its object, or else a clear image that it adds there.
    Ref<Graphic> TargetGraphic;
    Color NormalTint, PressedTint, DisabledTint;
    float TintSeconds = 0.1f;

    Event<ControlState> StateChanged;
    /// When a finger goes down on it.
    Event<> Pressed;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether all three switches are on, and no canvas group around it forbids it.
    bool AcceptsInput() const;
    ControlState State() const { return _state; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    Color TintOf(ControlState state) const;
    virtual void ShowState(ControlState state, bool instantly);

private:
    void RefreshState();

    ControlState _state = ControlState::Normal;
    bool _interactable = true;
    bool _isHeld = false;
};

class Button : public Selectable {
public:
    Event<> Clicked;

    void OnPointerClick(const PointerEvent&) override;
};

/// An on/off switch; a click flips it.
class Toggle final : public Selectable {
public:
    Event<bool> ValueChanged;

    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    void OnPointerClick(const PointerEvent&) override;

private:
    bool _isOn;
};

/// Reports the touches on its object as events; it adds a clear image when the object has no graphic.
class PointerArea final : public CanvasComponent, public IPointerHandler, public IDragHandler {
public:
    Event<const PointerEvent&> Down, Up, Clicked;
    /// Without a subscriber to `Dragged`, drags are left to what is around it.
    Event<const PointerEvent&> DragBegan, Dragged, DragEnded;

    void OnPointerDown(const PointerEvent& event) override { Down.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { Up.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }
    bool StartsDrag(Vec2 travel) const override { return Dragged.HasSubscribers() && IDragHandler::StartsDrag(travel); }
    void OnBeginDrag(const PointerEvent& event) override { DragBegan.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Raise(event); }

private:
    void OnAttach() override;
};

/// Makes an object take touches, through its graphic or a new clear image, and answers that graphic.
Graphic& MakeTouchable(GameObject& object);

} // namespace QuorvexGames::Engine
