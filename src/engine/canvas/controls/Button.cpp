/*
 * Turns pointer events into control states and events. A press or release, a change of
 * interactability and disabling all end in RefreshState, which tints the graphic and raises an
 * event when the state differs. Clicks take a separate path and check AcceptsInput themselves.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"

namespace QuorvexGames::Engine {

Graphic& MakeTouchable(GameObject& object) {
    Graphic* graphic = object.GetComponent<Graphic>();
    if (!graphic)
        graphic = &object.AddComponent<Image>(Sprite(), Color::Clear());
    graphic->RaycastTarget = true;
    return *graphic;
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshState();
}

bool Selectable::AcceptsInput() const {
    // Starts at its own object and climbs to the root; one enabled group that isn't interactable
    // is enough to refuse, whatever the groups in between say.
    for (const GameObject* object = &GetObject(); object; object = object->Parent())
        if (const auto* group = object->GetComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->Interactable)
            return false;
    return _interactable && IsActiveAndEnabled();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput())
        return;
    _isHeld = true;
    RefreshState();
    Pressed.Raise();
}

// Doesn't ask AcceptsInput, so a hold also ends when input was forbidden during it.
void Selectable::OnPointerUp(const PointerEvent&) {
    _isHeld = false;
    RefreshState();
}

void Selectable::OnAttach() {
    TargetGraphic = MakeTouchable(GetObject());
}

void Selectable::OnDisable() {
    _isHeld = false;
    RefreshState();
}

Color Selectable::TintOf(ControlState state) const {
    return state == ControlState::Pressed ? PressedTint : state == ControlState::Disabled ? DisabledTint : NormalTint;
}

void Selectable::ShowState(ControlState state, bool instantly) {
    if (TargetGraphic)
        TargetGraphic->CrossFadeTint(TintOf(state), instantly ? 0 : TintSeconds);
}

void Selectable::RefreshState() {
    // Disabled wins over a hold. Canvas groups play no part, so a control that one blocks keeps
    // its look.
    const auto state = !_interactable ? ControlState::Disabled : _isHeld ? ControlState::Pressed : ControlState::Normal;
    if (std::exchange(_state, state) == state)
        return;
    ShowState(state, !IsActiveAndEnabled());
    StateChanged.Raise(state);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        Clicked.Raise();
}

void Toggle::SetOn(bool isOn) {
    // Raised for changes from code as well as clicks, but not when the value stays the same.
    if (std::exchange(_isOn, isOn) != isOn)
        ValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        SetOn(!_isOn);
}

void PointerArea::OnAttach() {
    MakeTouchable(GetObject());
}

} // namespace QuorvexGames::Engine
