#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class GameModePanel;

/// Where the player picks a mode and an arena.
class SelectGameModeWindow final : public Window {
public:
    SelectGameModeWindow() : Window(WindowType::SelectGameMode) {}

    static SelectGameModeWindow& Build(GameObject& root);
    /// A card for each mode.
    std::span<const Ref<RectTransform>> Cards() const { return _cards; }

private:
    void OnFirstFrame() override;
    void OnVisibilityChanged(bool isVisible) override;
    void OnClosed() override;

    std::vector<Ref<GameModePanel>> _panels;
    std::vector<Ref<RectTransform>> _cards;
};

} // namespace QuorvexGames::Valdrune
