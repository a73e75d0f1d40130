#pragma once

#include "core/services/IService.h"
#include "engine/canvas/Forward.h"

namespace QuorvexGames::Valdrune {

enum class MultitouchStates { SingleTouch = 1, MultiTouch = 2 };

/// Makes buttons ignore touches while two or more fingers are on the screen.
class MultitouchService final : public IService {
public:
    explicit MultitouchService(std::vector<Ref<Button>> buttons) : _buttons(std::move(buttons)) {}

    void Initialize() override;
    void UpdateService(float deltaTime) override;
    void Dispose() override;

    /// False switches every button off whatever the fingers do; true switches them on and lets the fingers count again.
    void SetupButtonsStatus(bool status);

private:
    void SetHitTesting(bool isOn);

    std::vector<Ref<Button>> _buttons;
    MultitouchStates _multitouchState = MultitouchStates::SingleTouch;
    bool _forceButtonsStatus = false;
};

} // namespace QuorvexGames::Valdrune
