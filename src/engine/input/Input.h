#pragma once

#include "engine/base/Math.h"
#include "engine/base/Single.h"

#include <bitset>
#include <string>
#include <variant>
#include <vector>

namespace QuorvexGames::Engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Shift, Control, Alt, Backquote,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};
// clang-format on

/// A cancelled touch ends without a click.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are screen pixels: from the lower left corner of the game's view, y up.
struct TouchInput {
    TouchPhase Phase;
    Vec2 Position;
    int Finger = 0;
};

struct KeyInput {
    Key Code;
    bool IsDown; ///< A held key may be reported as down again and again.
};

struct WheelInput {
    Vec2 Position;
    float Notches; ///< Positive away from the player.
};

struct TextInput {
    std::string Text; ///< UTF-8.
};

using InputEvent = std::variant<TouchInput, KeyInput, WheelInput, TextInput>;

/// Fingers and keys. The mouse is a finger: while its button is up it is not there.
class Input final : public Single<Input> {
public:
    /// When off, only the first finger counts.
    bool MultiTouchEnabled = true;

    /// Takes effect at the start of the next frame. A finger that goes down is not lifted within the same frame, so
    /// that code which polls sees every tap.
    static void Queue(InputEvent event);
    /// Cancels every touch and lifts every key.
    static void ReleaseAll();

    static int TouchCount() { return int(Instance()._fingers.size()); }
    /// Where the first finger is, or last was.
    static Vec2 PointerPosition() { return Instance()._pointer; }
    /// Whether the first finger is down, and whether it went down or up in this frame.
    static bool IsPointerHeld() { return Instance()._pointerFinger >= 0; }
    static bool WasPointerPressed() { return Instance()._pointerPressed; }
    static bool WasPointerReleased() { return Instance()._pointerReleased; }

    static bool IsKeyHeld(Key key) { return Instance()._held[size_t(key)]; }
    static bool WasKeyPressed(Key key) { return Instance()._pressed[size_t(key)]; }

    /// What happened since the last frame, in order, without the touches that make no sense or do not count.
    const std::vector<InputEvent>& FrameEvents() const { return _events; }

private:
    friend class Runtime;

    Input() = default;
    void BeginFrame();
    bool Apply(const TouchInput& touch);

    std::vector<InputEvent> _queue, _events;
    std::vector<int> _fingers;
    std::bitset<size_t(Key::Count)> _held, _pressed;
    Vec2 _pointer;
    int _pointerFinger = -1;
    bool _pointerPressed = false, _pointerReleased = false;
};

} // namespace QuorvexGames::Engine
