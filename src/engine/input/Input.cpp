/*
 * Turns input that arrives at any time into frames. `Queue` only stores events; `BeginFrame`
 * replays them in order, passes touches through `Apply`, which keeps the list of fingers that are
 * down, and publishes what counted in `_events`. The pressed and released flags are cleared first
 * and so last one frame, while `_held` and `_fingers` carry over.
 */
#include "engine/input/Input.h"

namespace QuorvexGames::Engine {

void Input::Queue(InputEvent event) {
    Instance()._queue.push_back(std::move(event));
}

void Input::ReleaseAll() {
    Input& input = Instance();
    input._queue.clear();
    input._held.reset();
    // `_fingers` must stay as it is until `BeginFrame` runs: `Apply` rejects a cancellation for a
    // finger that is not listed.
    for (const int finger : input._fingers)
        Queue(TouchInput{TouchPhase::Cancelled, input._pointer, finger});
}

void Input::BeginFrame() {
    _events.clear();
    _pressed.reset();
    _pointerPressed = _pointerReleased = false;

    auto next = _queue.begin();
    for (; next != _queue.end(); ++next) {
        if (const auto* touch = std::get_if<TouchInput>(&*next)) {
            // The first finger does one thing a frame, so that a quick tap or swipe looks like a slow one.
            if (_pointerReleased || (_pointerPressed && touch->Finger == _pointerFinger))
                break;
            if (!Apply(*touch))
                continue;
        } else if (const auto* key = std::get_if<KeyInput>(&*next)) {
            const auto index = size_t(key->Code);
            _pressed[index] = _pressed[index] || (key->IsDown && !_held[index]);
            _held[index] = key->IsDown;
        }
        _events.push_back(std::move(*next));
    }
    // `next` is at the touch that has to wait, so it and everything behind it keep their order for
    // the next frame.
    _queue.erase(_queue.begin(), next);
}

bool Input::Apply(const TouchInput& touch) {
    const bool isDown = std::ranges::count(_fingers, touch.Finger) > 0;
    // Drops a second Began of a finger that is down, and any other phase of one that is not.
    if (isDown == (touch.Phase == TouchPhase::Began))
        return false;

    if (touch.Phase == TouchPhase::Began) {
        if (!_fingers.empty() && !MultiTouchEnabled)
            return false;
        if (_fingers.empty()) {
            _pointerFinger = touch.Finger;
            _pointerPressed = true;
        }
        _fingers.push_back(touch.Finger);
    }
    if (touch.Finger == _pointerFinger)
        _pointer = touch.Position;
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled) {
        std::erase(_fingers, touch.Finger);
        if (touch.Finger == _pointerFinger) {
            // A second finger that is still down is not promoted: the next pointer is the first
            // finger to land when `_fingers` is empty.
            _pointerFinger = -1;
            _pointerReleased = true;
        }
    }
    return true;
}

} // namespace QuorvexGames::Engine
