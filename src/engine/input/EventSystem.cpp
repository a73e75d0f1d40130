/*
 * Passes the frame's input events to objects, first one by one to canvases and the focused field,
 * then once per frame to colliders. A touch that begins on a canvas becomes a Contact, which Move
 * and Release follow by its finger until it lifts or is cancelled. One that begins beside the
 * canvases sets the flag for the world if it is the pointer, and DispatchToColliders works from
 * Input's pointer state while that flag stands. Objects are held through Ref between events.
 */
#include "engine/input/EventSystem.h"

#include "engine/base/Profiler.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/input/Handlers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"

namespace QuorvexGames::Engine {

using Handlers::Nearest;
using Handlers::Send;

namespace {

GameObject* CanvasObjectAt(Vec2 position) {
    const Graphic* hit = Canvases::Instance().Raycast(position);
    return hit ? &hit->GetObject() : nullptr;
}

} // namespace

GameObject* EventSystem::ColliderAt(Vec2 position) const {
    const std::vector<Camera*> cameras = Renderer::Instance().Cameras();
    // Goes through the cameras from last to first. One with a Background ends the search even if
    // its ray hit nothing, so that nothing behind that background is found.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera& camera = **it;
        if (!camera.PixelRect().Contains(position))
            continue;
        // The camera's own mask keeps the ray off layers that it does not draw; triggers count as
        // hits.
        const QueryFilter filter{.Mask = camera.CullingMask, .Triggers = true};
        if (const auto hit = Physics::Raycast(camera.ScreenPointToRay(position), camera.Far, filter))
            return &hit->Target->GetObject();
        if (camera.Background)
            break;
    }
    return nullptr;
}

void EventSystem::Dispatch() {
    PROFILE_SCOPE("EventSystem.Dispatch");
    for (const InputEvent& event : Input::Instance().FrameEvents())
        Guarded([&] { std::visit([this](const auto& input) { Handle(input); }, event); });
    DispatchToColliders();
}

void EventSystem::Handle(const TouchInput& touch) {
    if (touch.Phase == TouchPhase::Began)
        return Press(touch);
    // Noted before the search for a contact, because a finger in the world has none and would
    // return below.
    if (touch.Phase == TouchPhase::Cancelled)
        _wasPointerCancelled = true;

    const auto contact = std::ranges::find(_contacts, touch.Finger, [](const Contact& c) { return c.Event.Finger; });
    if (contact == _contacts.end())
        return;
    if (touch.Phase != TouchPhase::Cancelled)
        Move(*contact, touch.Position);
    if (touch.Phase != TouchPhase::Moved) {
        // Erasing invalidates the iterator, so Release works on a copy, and the contact is already
        // gone when handlers run.
        const Contact lifted = *contact;
        _contacts.erase(contact);
        Release(lifted, touch.Phase == TouchPhase::Ended);
    }
}

void EventSystem::Handle(const KeyInput& key) {
    if (Focused && key.IsDown)
        Focused->OnKey(key.Code);
}

void EventSystem::Handle(const TextInput& text) {
    if (Focused)
        Focused->OnText(text.Text);
}

void EventSystem::Handle(const WheelInput& wheel) {
    // The condition does the work itself: OnWheel runs during the search, and its result is the
    // answer to the search.
    Nearest<IDragHandler>(CanvasObjectAt(wheel.Position),
                          [&](IDragHandler& handler) { return handler.OnWheel(wheel.Notches); });
}

void EventSystem::Press(const TouchInput& touch) {
    GameObject* hit = CanvasObjectAt(touch.Position);
    GameObject* pressed = Nearest<IPointerHandler>(hit);
    // Stands before the early return, so a press beside the canvases also takes the focus from a
    // text field.
    if (Focused && &Focused->GetObject() != pressed)
        Focused->Unfocus();
    if (!hit) {
        // Matching the position against Input's pointer tells whether this touch is the pointer;
        // another finger that misses the canvases is ignored.
        if (Input::WasPointerPressed() && touch.Position == Input::PointerPosition()) {
            _isPointerInWorld = true;
            _wasPointerCancelled = false;
        }
        return;
    }

    const PointerEvent event{.Position = touch.Position, .PressPosition = touch.Position, .Finger = touch.Finger};
    _contacts.push_back({event, hit, pressed, nullptr, hit->GetComponentInParent<Canvas>()->ScaleFactor()});
    Send(Nearest<IDragHandler>(hit), &IDragHandler::OnDragPossible, event);
    Send(pressed, &IPointerHandler::OnPointerDown, event);
}

void EventSystem::Move(Contact& contact, Vec2 position) {
    PointerEvent& event = contact.Event;
    if (position == event.Position)
        return;
    event.Delta = position - event.Position;
    event.Position = position;

    if (!contact.Dragged) {
        // Measured from the press, not from the last event, so that slow moves add up. In canvas
        // units: 30 pixels at a scale factor of 2 are a travel of 15.
        const Vec2 travel = (position - event.PressPosition) / contact.PixelsPerUnit;
        contact.Dragged = Nearest<IDragHandler>(
            contact.Hit.Get(), [travel](const IDragHandler& handler) { return handler.StartsDrag(travel); });
        if (!contact.Dragged)
            return;
        // If the drag goes to another object than the pressed one, that one gets its OnPointerUp
        // now and is forgotten, so lifting the finger cannot click it. An object that takes both
        // stays pressed.
        if (contact.Pressed != contact.Dragged)
            Send(std::exchange(contact.Pressed, nullptr).Get(), &IPointerHandler::OnPointerUp, event);
        Send(contact.Dragged.Get(), &IDragHandler::OnBeginDrag, event);
    }
    Send(contact.Dragged.Get(), &IDragHandler::OnDrag, event);
}

void EventSystem::Release(const Contact& contact, bool mayClick) {
    GameObject* pressed = contact.Pressed.Get();
    // Settled before OnPointerUp is sent, as that handler may change what lies under the finger. A
    // click needs the finger to lift over the handler it pressed, and a cancelled touch gives
    // none.
    const bool isClick = mayClick && Nearest<IPointerHandler>(CanvasObjectAt(contact.Event.Position)) == pressed;
    Send(pressed, &IPointerHandler::OnPointerUp, contact.Event);
    if (isClick)
        Send(pressed, &IPointerHandler::OnPointerClick, contact.Event);
    Send(contact.Dragged.Get(), &IDragHandler::OnEndDrag, contact.Event);
}

// A finger that went down in the world stays there: what it drags may pass under a canvas.
void EventSystem::DispatchToColliders() {
    using Handler = IColliderPointerHandler;
    if (!_isPointerInWorld)
        return Hover(nullptr);

    GameObject* under = Nearest<Handler>(ColliderAt(Input::PointerPosition()));
    Hover(under);
    if (Input::WasPointerPressed()) {
        _pressedCollider = under;
        Send(under, &Handler::OnPointerPressed);
    } else if (Input::IsPointerHeld()) {
        Send(_pressedCollider.Get(), &Handler::OnPointerDragged);
    } else {
        // This is the last frame in the world: `under` still gets OnPointerOver below, and the
        // next frame without a new press ends the hover.
        _isPointerInWorld = false;
        GameObject* pressed = std::exchange(_pressedCollider, nullptr).Get();
        // A click needs the same object at press and release, and comes before OnPointerReleased,
        // whereas canvases get OnPointerUp first.
        if (pressed == under && !_wasPointerCancelled)
            Send(pressed, &Handler::OnPointerClicked);
        Send(pressed, &Handler::OnPointerReleased);
    }
    Send(under, &Handler::OnPointerOver);
}

void EventSystem::Hover(GameObject* object) {
    if (_hoveredCollider.Get() == object)
        return;
    // The new object is stored before the old one hears of its exit, and the exit is sent before
    // the entry. Staying on one object sends neither.
    Send(std::exchange(_hoveredCollider, object).Get(), &IColliderPointerHandler::OnPointerExited);
    Send(object, &IColliderPointerHandler::OnPointerEntered);
}

} // namespace QuorvexGames::Engine
