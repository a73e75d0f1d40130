#pragma once

#include "engine/base/Single.h"
#include "engine/canvas/controls/Joystick.h"

namespace QuorvexGames::Valdrune {

/// The battle's stick, which shows up wherever the thumb comes down. There is one, held by the window manager.
class CustomJoystick final : public Joystick, public Single<CustomJoystick> {
public:
    /// Its touch area fills the parent.
    static CustomJoystick& Build(GameObject& root);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    void LetGo();
};

} // namespace QuorvexGames::Valdrune
