#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class GameModePanel;

/// Where the player picks a mode and an arena.
class SelectGameModeWindow final : public Window {
public:
    SelectGameModeWindow() : Window(WindowType::SelectGameMode) {}

    static SelectGameModeWindow& Build(GameObject& root);

private:
    void OnFirstFrame() override;
    void OnVisibilityChanged(bool isVisible) override;
    void OnClosed() override;

    std::vector<Ref<GameModePanel>> _panels;
};

} // namespace QuorvexGames::Valdrune
