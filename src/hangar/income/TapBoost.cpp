/*
 * Runs one boost from the press of its button to the end of its time: TryStart shows the ad, Start
 * sets the clock once it was watched, and Update counts down and calls Reset at zero.
 */
#include "hangar/income/TapBoost.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Time.h"
#include "engine/canvas/Label.h"
#include "services/ads/AdManager.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"
#include "ui/theme/ThemedButton.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using Common::Ads::AdManager;

TapBoost::TapBoost(ThemedButton& button, std::string placement, float duration)
    : _button(button),
      _adCheck(button.GetObject().RequireComponent<ButtonRewardedAdCheck>()),
      _placement(std::move(placement)),
      _duration(duration) {
    button.Clicked.Subscribe(this, &TapBoost::TryStart);
}

void TapBoost::TryStart() {
    UIManager::Instance().SetInputBlocked(true);
    AdManager::Instance().ShowRewarded(_placement, [self = Ref(this)](bool isWatched) {
        if (!self)
            return;
        UIManager::Instance().SetInputBlocked(false);
        if (isWatched)
            self->Start();
    });
}

void TapBoost::Start() {
    // Set before Started is raised, so that a listener asking InProgress gets true.
    _timeLeft = _duration;
    _adCheck->SetEnabled(false);
    _adCheck->ApplyState(false);
    Started.Raise();
}

void TapBoost::Update() {
    if (!InProgress() || AdManager::Instance().IsShowingAd())
        return;
    // Counts the second under way as a whole one, so a running boost does not show 0: with 0.4
    // left it shows 1, and 59.5 gives 60, split into 1 and 0.
    const int seconds = int(_timeLeft) + 1;
    _button->Caption->SetText(LocalizeTimeLessThenHourToShort(seconds / 60, seconds % 60));
    _timeLeft -= Time::Delta();
    if (!InProgress())
        Reset();
}

void TapBoost::Reset() {
    _timeLeft = 0;
    _adCheck->SetEnabled(true);
    _button->SetInteractable(false);
    _button->Caption->SetText(fmt::format("{0} {1}", _duration, Localize(SecondsLocKey)));
}

} // namespace QuorvexGames::Valdrune
