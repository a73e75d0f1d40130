#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

class ButtonRewardedAdCheck;
class ThemedButton;

/// A boost that a rewarded ad buys for a while. Its button shows how long it lasts, and then how long is left.
class TapBoost final : public Object {
public:
    Event<> Started;

    TapBoost(ThemedButton& button, std::string placement, float duration);

    bool InProgress() const { return _timeLeft > 0; }
    /// Once a frame. No time passes during an ad.
    void Update();
    void Reset();

private:
    void TryStart();
    void Start();

    Ref<ThemedButton> _button;
    Ref<ButtonRewardedAdCheck> _adCheck;
    std::string _placement;
    float _duration, _timeLeft = 0; ///< Seconds of game time.
};

} // namespace QuorvexGames::Valdrune
