#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

/// Tells the player that the battle pass has opened the leagues.
class LeaderboardIntroduceWindow final : public Window {
public:
    LeaderboardIntroduceWindow() : Window(WindowType::LeaderboardIntroduce) {}
    static LeaderboardIntroduceWindow& Build(GameObject& root);

    /// Shows the window until the player continues.
    Task<> ShowAsync();
};

} // namespace QuorvexGames::Valdrune
