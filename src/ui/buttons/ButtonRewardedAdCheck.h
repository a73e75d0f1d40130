#pragma once

#include "core/behaviours/MyBehaviour.h"

namespace QuorvexGames::Valdrune {

/// Beside a button that asks for a rewarded ad: makes it interactable only while one can be shown.
class ButtonRewardedAdCheck final : public MyBehaviour {
public:
    std::vector<Ref<GameObject>> activeIfAvailable, activeIfUnavailable;
    float _checkDelay = 1; ///< Seconds between checks, and before the first.

    void ApplyState(bool value);
    /// Fires "Pressed" on the animator of its object, if it has one, and switches the button off until the next check.
    void SetupDisableAnimation();
    /// The seconds for which the button stays off whatever the ads do.
    void SetDelay(float delay);
    void AddDelay(float delay) { SetDelay(_currentDelay + delay); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetInteractable(bool isInteractable);

    float _currentCheckDelay = 0, _currentDelay = 0;
};

} // namespace QuorvexGames::Valdrune
