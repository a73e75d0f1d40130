#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {
class WindowBase;
}

namespace QuorvexGames::Valdrune::BattlePass {

/// Walks the player to the first reward of the track, through its claim, and home again.
class BattlePassTutorial final : public Component {
public:
    Event<> Finished;

    bool IsActive() const { return _isActive; }
    /// Makes it due, unless it has been done.
    void Arm();
    bool IsDue() const;
    /// Does nothing while it runs.
    void StartTutorial();

private:
    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;

    Task<> RunAsync();
    Task<> OpenBattlePassAsync();
    Task<> PressRewardAsync();
    Task<> ClaimAsync();
    Task<> CloseBattlePassAsync();
    /// Points at the button until it is pressed, or until its window has been closed in some other way. All but
    /// `highlight` is darkened, when there is one.
    Task<bool> AwaitPress(Ref<Button> button, Ref<WindowBase> window, Ref<RectTransform> highlight = {});

    bool _isActive = false;
    bool _needToCheckAppQuit = false;
    bool _isPressed = false;
};

} // namespace QuorvexGames::Valdrune::BattlePass
