#pragma once

#include "data/GameEnums.h"
#include "engine/canvas/Sprite.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

/// The popup that presents a newly unlocked mode.
class GameModeIntroduceWindow final : public Window {
public:
    GameModeIntroduceWindow() : Window(WindowType::GameModeIntroduce) {}

    static GameModeIntroduceWindow& Build(GameObject& root);

    /// Shows the window until the player goes on.
    Task<> ShowUnlockGameModeAsync(GameMode mode);

private:
    Task<> ShowAsync(Sprite icon, std::string text);

    Ref<Image> _gameModeIcon;
    Ref<Label> _introduceLabelText;
    bool _isClicked = false;
};

} // namespace QuorvexGames::Valdrune
