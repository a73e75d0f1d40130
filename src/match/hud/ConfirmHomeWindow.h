#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

/// Asks before a battle is left, with the match paused meanwhile: staying is the main choice, and any way out of the
/// popup stays. Only its Leave ends the match.
class ConfirmHomeWindow final : public Window {
public:
    ConfirmHomeWindow() : Window(WindowType::ConfirmHome) {}

    static ConfirmHomeWindow& Build(GameObject& root);

    /// Pauses the match and asks.
    static void Ask();

private:
    void OnVisibilityChanged(bool isVisible) override;
    void Stay();
    void Leave();

    bool _isPausing = false; ///< Whether the pause is this window's to end.
};

} // namespace QuorvexGames::Valdrune
