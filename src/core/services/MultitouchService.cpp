/*
 * Switches the hit testing of a set of buttons according to the number of touches, checked every
 * frame. A forced switch-off suspends that check until it is lifted.
 */
#include "core/services/MultitouchService.h"

#include "engine/base/Log.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"

namespace QuorvexGames::Valdrune {

void MultitouchService::Initialize() {
    // `SetHitTesting` uses `TargetGraphic` without checking it, so a button lacking one is
    // reported here.
    for (const auto& button : _buttons)
        if (!button->TargetGraphic)
            Fail("Incorrect button setup {}", button->GetObject().Path());
    UpdatableType = UpdatableTypes::EveryFrame;
    Log::Info("Buttons for Multitouch Service: {}", _buttons.size());
}

void MultitouchService::UpdateService(float) {
    if (_forceButtonsStatus)
        return;
    const auto state = Input::TouchCount() < 2 ? MultitouchStates::SingleTouch : MultitouchStates::MultiTouch;
    // Stores the new state and acts only on a change: touch counts 1, 2, 3, 1 switch the buttons
    // off at 2 and on at the last 1.
    if (std::exchange(_multitouchState, state) != state)
        SetHitTesting(state == MultitouchStates::SingleTouch);
}

void MultitouchService::Dispose() {
    Log::Info("Multitouch service has been dispose");
}

void MultitouchService::SetupButtonsStatus(bool status) {
    // Inverted: the flag is set while the buttons are forced off.
    _forceButtonsStatus = !status;
    SetHitTesting(status);
}

void MultitouchService::SetHitTesting(bool isOn) {
    for (const auto& button : _buttons)
        if (button)
            button->TargetGraphic->RaycastTarget = isOn;
}

} // namespace QuorvexGames::Valdrune
