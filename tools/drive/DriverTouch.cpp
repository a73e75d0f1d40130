/*
 * Turns gestures into queued touch, text and key input, with frames stepped in between so that the
 * game sees each phase. Taps and drags use the default finger and finish before they return. The
 * joystick differs: its touch stays down across calls, remembered by _joystickOrigin, until
 * ReleaseJoystick ends it.
 */
#include "drive/Driver.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeManager.h"

namespace QuorvexGames::Drive {

namespace {

/// The stick has a finger of its own, so that buttons can be tapped meanwhile.
constexpr int JoystickFinger = 1;

} // namespace

void Driver::Tap(Vec2 point) {
    Input::Queue(TouchInput{TouchPhase::Began, point});
    Step(2);
    Input::Queue(TouchInput{TouchPhase::Ended, point});
    Step(2);
}

bool Driver::Merge() {
    using Valdrune::MergeManager;
    const MergeManager* merge = MergeManager::TryInstance();
    if (!merge || !merge->MergeInProgress)
        throw StepFailed("the merge screen is not open");
    for (const auto& one : merge->Cells())
        for (const auto& other : merge->Cells())
            if (one != other && one->Item() && other->HoldsTwinOf(*one->Item())) {
                Drag(merge->Desk->ToScreen(one->GetTransform()), merge->Desk->ToScreen(other->GetTransform()));
                return true;
            }
    return false;
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Input::Queue(TouchInput{TouchPhase::Began, from});
    Step(2);
    for (int frame = 1; frame <= frames; ++frame) {
        // The division is done in floats, as whole numbers would give 0 until the last frame. With
        // 4 frames the finger goes to 0.25, 0.5, 0.75 and then 1, which is exactly the end point.
        Input::Queue(TouchInput{TouchPhase::Moved, Lerp(from, to, float(frame) / float(frames))});
        Step();
    }
    Step();
    Input::Queue(TouchInput{TouchPhase::Ended, to});
    Step(2);
}

void Driver::Type(std::string_view text) {
    Input::Queue(TextInput{std::string(text)});
    // The press and the release of Enter get a frame each; the text is queued ahead of the press.
    for (const bool isDown : {true, false}) {
        Input::Queue(KeyInput{Key::Enter, isDown});
        Step();
    }
}

// Queues input without stepping, so the caller has to let frames pass. The first call puts the
// finger down, and later ones move it relative to the same origin.
void Driver::HoldJoystick(float degrees) {
    const Vec2 screen = Display::ScreenSize();
    if (!_joystickOrigin) {
        const Joystick* joystick = Scene::Instance().FindFirst<Joystick>();
        const auto area = joystick ? Canvases::Instance().VisibleArea(joystick->GetObject()) : std::nullopt;
        if (!area)
            throw StepFailed("there is no joystick on the screen");
        // Where a thumb rests, low in the middle: the robot stands at the centre and is not to be covered.
        _joystickOrigin = Vec2(area->Center().x, area->Min.y + area->Height() * 0.3f);
        Input::Queue(TouchInput{TouchPhase::Began, *_joystickOrigin, JoystickFinger});
    }
    // The push is scaled by a quarter of the screen's width, 270 for a width of 1080, and the
    // ground's x and z become the screen's x and y.
    const Vec3 direction = YawDirection(degrees) * screen.x / 4.0f;
    Input::Queue(TouchInput{TouchPhase::Moved, *_joystickOrigin + Vec2(direction.x, direction.z), JoystickFinger});
}

void Driver::ReleaseJoystick() {
    // Taking the origin away makes a second release do nothing and lets the next hold start a new
    // touch.
    if (const auto origin = std::exchange(_joystickOrigin, std::nullopt))
        Input::Queue(TouchInput{TouchPhase::Ended, *origin, JoystickFinger});
}

void Driver::Steer(float degrees, float seconds) {
    HoldJoystick(degrees);
    Wait(seconds);
    ReleaseJoystick();
    Step();
}

} // namespace QuorvexGames::Drive
