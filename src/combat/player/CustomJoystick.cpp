/*
 * Puts a stick under the thumb, anywhere on a touch area that fills the parent. A press moves the
 * base there, the first real deflection shows it, and the release hides it again. The base class
 * handles the pointer and the deflection, while this class places and shows the graphics. The end
 * of a match and disabling both let go of the stick.
 */
#include "combat/player/CustomJoystick.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/ReachSides.h"
#include "match/GameManager.h"

namespace QuorvexGames::Valdrune {

CustomJoystick& CustomJoystick::Build(GameObject& root) {
    RectTransform& area = RectTransform::Of(root).Stretch();
    // Draws nothing; it is there to receive the touches.
    root.AddComponent<Image>(Sprite(), Color::Clear()).RaycastTarget = true;
    root.AddComponent<ReachSides>(); // Drag anywhere to walk.

    auto& joystick = root.AddComponent<CustomJoystick>();
    joystick.Background = area.CreateChild("Background").PlaceCenter(Anchor::Bottom, {0, 380}, {260, 260});
    joystick.Background->GetObject().AddComponent<Image>("battle/joystick_base");
    joystick.Background->GetObject().SetActive(false);
    joystick.Knob = joystick.Background->CreateChild("Knob").PlaceCenter(Anchor::Center, {}, {130, 130});
    joystick.Knob->GetObject().AddComponent<Image>("battle/joystick_knob");
    return joystick;
}

void CustomJoystick::OnFirstFrame() {
    GameManager::Instance().OnMatchEnd.Subscribe(this, &CustomJoystick::LetGo);
}

void CustomJoystick::OnDisable() {
    Joystick::OnDisable();
    LetGo();
}

void CustomJoystick::OnPointerDown(const PointerEvent& event) {
    // A second finger must not move the base away from under the first.
    if (!IsHeld())
        Background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.Position));
    Joystick::OnPointerDown(event);
}

void CustomJoystick::OnDrag(const PointerEvent& event) {
    Joystick::OnDrag(event);
    // A tap that doesn't deflect the stick leaves it hidden.
    if (IsHeldBy(event) && Deflection() != Vec2())
        Background->GetObject().SetActive(true);
}

void CustomJoystick::OnPointerUp(const PointerEvent& event) {
    // Asked before the base class handles the release, while the pointer still counts as the
    // holder.
    if (IsHeldBy(event))
        Background->GetObject().SetActive(false);
    Joystick::OnPointerUp(event);
}

void CustomJoystick::LetGo() {
    Background->GetObject().SetActive(false);
    Release();
}

} // namespace QuorvexGames::Valdrune
