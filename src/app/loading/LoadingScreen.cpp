/*
 * Moves the loading bar and its percentage together, stopping the running animation before another
 * takes over.
 */
#include "app/loading/LoadingScreen.h"

#include "engine/base/Time.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Slider.h"

namespace QuorvexGames::Valdrune::Loading {

void LoadingScreen::SetProgess(float value) {
    // The cast truncates, so 0.999 reads 99% and 100% appears only at a full bar.
    _progessText->SetText(fmt::format("{}%", int(value * 100)));
    _progressBar->SetValue(value);
}

void LoadingScreen::UpdateProgress(float target) {
    _animation.Stop();
    _animation = Run(Animate(target));
}

Task<> LoadingScreen::Animate(float target) {
    // A target at or below the current value ends the loop at once, so the bar never runs back.
    while (_progressBar->Value() < target) {
        SetProgess(std::min(_progressBar->Value() + _fillSpeed * Time::Delta(), target));
        co_await NextFrame();
    }
}

} // namespace QuorvexGames::Valdrune::Loading
