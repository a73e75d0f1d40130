#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

/// In the team modes, tells who destroyed the player's robot and counts down to its respawn.
class WindowKilledBy final : public Window {
public:
    static WindowKilledBy& Build(GameObject& root);
    WindowKilledBy() : Window(WindowType::KilledBy) {}

    void SetInfo(const std::string& killerNickname, float countdown);

private:
    Task<> CountDown(float seconds);

    std::string _respawnLocKey;
    float _appearDelay = 0.2f, _appearDuration = 0.35f; ///< Seconds.
    Ref<Transform> _panel;
    Ref<Label> _textEnemyNickname, _textCountDown;
    TaskHandle _countdown;
};

} // namespace QuorvexGames::Valdrune
