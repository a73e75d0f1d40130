/*
 * Polls the joystick each frame while active and keeps the result for others to read; messages
 * switch it on and off.
 */
#include "combat/player/InputManager.h"

#include "combat/player/CustomJoystick.h"
#include "core/bus/EventManager.h"

namespace QuorvexGames::Valdrune {

void InputManager::OnCreated() {
    EventManager::Instance().AddSubscriber(this);
}

void InputManager::Reaction(Message message, const Parameters&) {
    // `HasInput` is cleared here because `OnUpdate` returns early from now on and would leave it
    // set.
    if (message == Message::Home)
        active = HasInput = false;
    else if (message == Message::GameStart || message == Message::GameRestart ||
             message == Message::TutorialDeathmatchStart)
        active = true;
}

void InputManager::OnUpdate() {
    const CustomJoystick* joystick = CustomJoystick::TryInstance();
    if (!active || !joystick)
        return;
    const Vec2 deflection = joystick->Deflection();
    HasInput = SqrLength(deflection) > _customDeadZone * _customDeadZone;
    // Inside the dead zone the last vector and direction stay, so readers must check `HasInput`
    // first.
    if (HasInput) {
        InputVector = deflection;
        Direction = YawOf({deflection.x, 0, deflection.y});
    }
}

} // namespace QuorvexGames::Valdrune
