#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune::Loading {

/// The title, and a bar that follows the loading without ever moving back.
class LoadingScreen final : public Window {
public:
    LoadingScreen() : Window(WindowType::None) {}
    static LoadingScreen& Build(GameObject& root);

    /// Shows a progress from 0 to 1 at once; lets the bar run up to one.
    void SetProgess(float value);
    void UpdateProgress(float target);

private:
    Task<> Animate(float target);

    float _fillSpeed = 0.5f; ///< Whole bars a second.
    Ref<Label> _progessText;
    Ref<Slider> _progressBar;
    TaskHandle _animation;
};

} // namespace QuorvexGames::Valdrune::Loading
