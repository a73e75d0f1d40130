/*
 * Declares the service behind the settings window, whose work is done in private handlers that it
 * hands to the view model and the settings button.
 */
#pragma once

#include "core/services/BuildInfoProvider.h"
#include "core/services/IService.h"

namespace QuorvexGames::Valdrune {

// Names are enough here, since the class holds these types only by reference or through Ref.
class ConfigNavigationTabs;
class DataManager;
class EventManager;
class FeelManager;
class SettingsViewModel;
class UIManager;

/// The settings window: it pauses the game, and closing it leads home.
class SettingsService final : public IService {
public:
    SettingsService(Common::Git::BuildInfoProvider buildInfo, DataManager& dataManager, EventManager& eventManager,
                    UIManager& uiManager, FeelManager& feelManager, SettingsViewModel& settingsViewModel,
                    const ConfigNavigationTabs& configNavigationTabs);

    // Starts the asynchronous part and returns without waiting for its end.
    void Initialize() override { Run(InitializeAsync()); }

private:
    Task<> InitializeAsync();
    void OpenSettingsWindow();
    void CloseSettingsWindow();
    void ChangeMusicState();
    void ChangeSoundState();
    void ChangeHapticState();
    void ShowCmpWindow();
    void ShowGdprWindow();

    // The build info is the service's own, moved in by the constructor. The members below refer to
    // objects made elsewhere, which must outlive their use here.
    Common::Git::BuildInfoProvider _buildInfo;
    DataManager& _dataManager;
    Ref<EventManager> _eventManager;
    Ref<UIManager> _uiManager;
    Ref<FeelManager> _feelManager;
    SettingsViewModel& _settingsViewModel;
    const ConfigNavigationTabs& _configNavigationTabs;
};

} // namespace QuorvexGames::Valdrune
