#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"

namespace QuorvexGames::Valdrune {

/// Turns the joystick into a bearing and a deflection, from the start of a battle to the next return home.
class InputManager final : public SceneSingleton<InputManager>, public ISubscriber {
public:
    bool HasInput = false;
    float Direction = 0; ///< Degrees: 0 is up the screen, 90 to the right.
    Vec2 InputVector;    ///< The last deflection outside the dead zone.
    bool active = true;

    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreated() override;
    void OnUpdate() override;

    float _customDeadZone = 0.1f;
};

} // namespace QuorvexGames::Valdrune
