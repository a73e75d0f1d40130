/*
 * Drives the runtime from SDL's event queue until a request to end or restart is pending. With the
 * focus, a turn of the loop handles the waiting events, runs one frame with the time since the
 * last one, and sleeps for the rest of the frame's share. Without it, the loop waits for events
 * and runs no frames. Dispatch sends window events to the runtime and the display, and turns
 * mouse, keys and text into entries of the Input queue.
 */
#include "engine/desktop/DesktopLoop.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <SDL.h>

#include <csignal>
#include <thread>

namespace QuorvexGames::Engine {

namespace {

using Clock = std::chrono::steady_clock;

// A signal handler may do very little, so it just sets this flag, of a type that can be written
// there, and the loop looks at it.
volatile std::sig_atomic_t hangUpArrived = 0;

/// A closed terminal ends the game as SIGTERM does, which the window library turns into a quit event. Left alone when
/// the signal was ignored from the start, as under nohup.
void HandleHangUp() {
    // A static's initializer runs once, so further calls leave the handler as it is.
    static const bool installed = [] {
        // The first call of sigaction only reads the present setting, and the struct is then
        // cleared for the new one.
        struct sigaction action = {};
        if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
            return false;
        action = {};
        action.sa_handler = [](int) { hangUpArrived = 1; };
        sigemptyset(&action.sa_mask);
        return sigaction(SIGHUP, &action, nullptr) == 0;
    }();
    (void)installed;
}

// Letters and function keys are mapped by distance, so Key must list A to Z and F1 to F12 without
// gaps, in SDL's order: the scancode of D is 3 past A and gives Key::A + 3. Keys without a
// counterpart give nothing and are dropped by HandleInput.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Letters go by their place, so that WASD is a cross on every layout.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Key(int(Key::A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + code - SDL_SCANCODE_F1);
    switch (code) {
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return Key::Alt;
    case SDL_SCANCODE_GRAVE: return Key::Backquote;
    default: return std::nullopt;
    }
}

Vec2 OnScreen(int x, int y) {
    return Display::Instance().WindowToScreen(Vec2(x, y));
}

void HandleWindow(Runtime& runtime, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Input is not passed on without the focus, so the release of a key held now would go
        // unnoticed.
        Input::ReleaseAll();
        runtime.SetFocus(false);
        break;
    // Falls through because a resized window also needs its picture again.
    case SDL_WINDOWEVENT_SIZE_CHANGED: Display::Instance().Resize({event.data1, event.data2}); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        // With the focus the loop keeps running frames. Without it none come, so the display is
        // presented from here.
        if (!runtime.HasFocus())
            Display::Instance().Present();
        break;
    }
}

void HandleInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Queue(TouchInput{event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                                    OnScreen(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        // Moves count as touches while the left button is held; plain hovering queues nothing.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::Queue(TouchInput{TouchPhase::Moved, OnScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        Input::Queue(WheelInput{OnScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.scancode))
            Input::Queue(KeyInput{*key, event.key.state == SDL_PRESSED});
        break;
    case SDL_TEXTINPUT: Input::Queue(TextInput{event.text.text}); break;
    }
}

// Quit and window events must pass without the focus, or the game could neither be closed nor get
// the focus back.
void Dispatch(Runtime& runtime, const SDL_Event& event) {
    if (event.type == SDL_QUIT) // Also what the two signals become.
        runtime.RequestQuit();
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindow(runtime, event.window);
    else if (runtime.HasFocus())
        HandleInput(event);
}

} // namespace

Runtime::Request RunDesktopLoop(Runtime& runtime) {
    // Limits how long a hang-up can go unnoticed while no events arrive.
    constexpr int IdleMilliseconds = 100;
    HandleHangUp();
    Clock::time_point lastFrame = Clock::now();
    while (runtime.PendingRequest() == Runtime::Request::None) {
        if (hangUpArrived) {
            runtime.RequestQuit();
            break;
        }
        SDL_Event event;
        if (!runtime.HasFocus()) {
            if (SDL_WaitEventTimeout(&event, IdleMilliseconds))
                Dispatch(runtime, event);
            // Keeps the time spent without the focus out of the next frame's delta.
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event))
            Dispatch(runtime, event);
        // The focus may have gone with one of the events just handled; the waiting branch then
        // takes over without another frame.
        if (!runtime.HasFocus())
            continue;

        const Clock::time_point now = Clock::now();
        // The exchange hands out the previous start and stores this one, so the time between two
        // starts is measured with no gap.
        runtime.Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        // Counted from the start of the frame, so its work is part of the wait: at 60 frames a
        // share is 16666 microseconds, and a frame that took 10000 sleeps for about 6666. A rate
        // of zero or less means no wait.
        if (runtime.TargetFrameRate > 0)
            std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / runtime.TargetFrameRate));
    }
    return runtime.PendingRequest();
}

} // namespace QuorvexGames::Engine
