/*
 * Turns one finger or the held keys into a deflection and moves the knob to match. The first
 * finger down owns the stick until it lifts, and other fingers are ignored. Keys are read on each
 * update, but only steer while no finger holds it.
 */
#include "engine/canvas/controls/Joystick.h"

#include "engine/canvas/controls/Button.h"
#include "engine/input/EventSystem.h"

namespace QuorvexGames::Engine {

namespace {

Vec2 KeyDirection(bool usesLetters) {
    const auto held = [&](Key arrow, Key letter) {
        return float(Input::IsKeyHeld(arrow) || (usesLetters && Input::IsKeyHeld(letter)));
    };
    // Opposite keys cancel out. Two at right angles give a length of about 1.41, which OnUpdate
    // normalizes.
    return {held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)};
}

} // namespace

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screen) const {
    const Vec2 anchorPoint = Vec2(Background->GetTransform().LocalPosition()) - Background->AnchoredPosition();
    return GetRect().ScreenToLocal(screen) - anchorPoint;
}

void Joystick::Release() {
    OnPointerUp({.Finger = _finger.value_or(0)});
    Deflect({});
    _ignoresKeys = true;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (IsHeld())
        return;
    // Must come before OnDrag, which ignores fingers that don't hold the stick.
    _finger = event.Finger;
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (!IsHeldBy(event))
        return;
    _finger.reset();
    Deflect({});
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event))
        return;
    const Vec2 offset = GetRect().ScreenToLocal(event.Position) - Vec2(Background->GetTransform().LocalPosition());
    const Vec2 deflection = offset / (Background->Size() / 2.0f);
    const float length = glm::length(deflection);
    // On a background 200 wide, 150 to the right is 1.5 radii and is cut to 1. The tiny minimum
    // keeps the centre at zero even without a dead zone.
    Deflect(length <= std::max(DeadZone, 1e-3f) ? Vec2() : deflection / std::max(length, 1.0f));
}

void Joystick::OnAttach() {
    MakeTouchable(GetObject());
}

void Joystick::OnDisable() {
    Release();
    _ignoresKeys = false;
}

void Joystick::OnUpdate() {
    const Vec2 keys = KeyDirection(UsesLetterKeys);
    // Stays set until an update finds no direction held.
    _ignoresKeys &= keys != Vec2();
    if (!IsHeld())
        Deflect(_ignoresKeys || EventSystem::Instance().Focused ? Vec2() : Normalized(keys));
}

void Joystick::Deflect(Vec2 deflection) {
    _deflection = deflection;
    if (Knob && Background)
        Knob->SetAnchoredPosition(deflection * Background->Size() / 2.0f * KnobRange);
}

} // namespace QuorvexGames::Engine
