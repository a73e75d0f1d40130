#pragma once

#include "core/behaviours/SceneSingleton.h"
namespace QuorvexGames::Valdrune {

class AchievementsService;
class DebugMenuView;
class UIManager;
class WindowBase;

/// Hold A to slow game time down, S to speed it up, and D for its normal pace.
class TimeController final : public Component {
public:
    float difference = 0.01f; ///< For each frame.

private:
    void OnUpdate() override;
};

/// The developer's menu, which exists only while `_isDebugMenuEnabled` is set. It changes the real save.
class DebugManager final : public SceneSingleton<DebugManager> {
public:
    static constexpr int MapsCount = 8;

    void Init(UIManager& uiManager, AchievementsService& achievements);
    void ToggleDebugWindow(bool visible);

private:
    void AddGameCommands();
    void AddGifts();
    void AddAdSwitches();
    void AddTuning();
    void AddLanguages();
    void AddMaps();
    void AddBoostersAndSkins();
    void SetupDebugRobotPartsButtons();

    void ToggleUIVisibility(bool visible);
    Task<> DeleteSaves();

    Ref<UIManager> _uiManager;
    Ref<DebugMenuView> _view;
    std::vector<Ref<WindowBase>> _hiddenWindows;
};

} // namespace QuorvexGames::Valdrune
