/*
 * Ties the settings window to the saved switches, the feel manager and the game's events.
 * Initialization gives the view model a handler for each button, applies the saved switches and
 * then listens for the settings button. A switch handler flips the saved value, passes the new
 * state to the feel manager and then tells the view model. Opening and closing go out as Pause,
 * Unpause and Home events for others to act on.
 */
#include "ui/settings/SettingsService.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "engine/canvas/controls/Button.h"
#include "platform/OutsideServices.h"
#include "platform/device/Device.h"
#include "services/consent/UserConsentManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/navigation/ConfigNavigationTabs.h"
#include "ui/settings/SettingsViewModel.h"
#include "ui/windows/CurrencyGroup.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using Common::Consent::UserConsentManager;

namespace {

/// Answers whether it is on now.
bool Flip(StoredValue<int>& state) {
    // The state is stored as a number: 0 becomes 1 and gives true, while 1 or any other value
    // becomes 0 and gives false.
    const bool isOn = state == 0;
    state = isOn ? 1 : 0;
    return isOn;
}

} // namespace

SettingsService::SettingsService(Common::Git::BuildInfoProvider buildInfo, DataManager& dataManager,
                                 EventManager& eventManager, UIManager& uiManager, FeelManager& feelManager,
                                 SettingsViewModel& settingsViewModel, const ConfigNavigationTabs& configNavigationTabs)
    : _buildInfo(std::move(buildInfo)),
      _dataManager(dataManager),
      _eventManager(eventManager),
      _uiManager(uiManager),
      _feelManager(feelManager),
      _settingsViewModel(settingsViewModel),
      _configNavigationTabs(configNavigationTabs) {}

Task<> SettingsService::InitializeAsync() {
    // The rest runs a frame later, so the handlers and saved states are not yet in force when
    // Initialize returns.
    co_await NextFrame();
    // The handlers capture this service, so it must live as long as the view model may call them.
    _settingsViewModel.Initialize({.Music = [this] { ChangeMusicState(); },
                                   .Sound = [this] { ChangeSoundState(); },
                                   .Haptic = [this] { ChangeHapticState(); },
                                   .Cmp = [this] { ShowCmpWindow(); },
                                   .Gdpr = [this] { ShowGdprWindow(); },
                                   .Close = [this] { CloseSettingsWindow(); }},
                                  _configNavigationTabs._overlappingWindowsLayerOrder, _buildInfo.GetInfo());
    // The saved switches take effect here at the start, without waiting for the window to be
    // opened. Only a stored 1 counts as on.
    _feelManager->SetMusicFeedbacksStatus(_dataManager.MusicState == 1);
    _feelManager->SetSoundFeedbacksStatus(_dataManager.SoundState == 1);
    _feelManager->SetHapticFeedbacksStatus(_dataManager.VibrationState == 1);
    _uiManager->_currencyGroup->SettingsButton->Clicked.Subscribe(this, &SettingsService::OpenSettingsWindow);
}

// Both buttons are brought up to date at each opening, not once at the start, so a change in
// between shows. This is done before the pause is announced.
void SettingsService::OpenSettingsWindow() {
    _settingsViewModel.SetCmpButtonActiveStatus(UserConsentManager::Instance().NeedShowCmpButton());
    // A switch that would change nothing shows, faded, but takes no touch.
    _settingsViewModel.SetHapticButtonAvailable(Platform::Outside().Haptics.IsAvailable());
    _eventManager->Event(Message::Pause);
}

void SettingsService::CloseSettingsWindow() {
    // The pause is lifted before Home is sent, so going home does not start from a paused game.
    _eventManager->Event(Message::Unpause);
    _eventManager->Event(Message::Home);
}

// The pause has muted the music's channel, and its end restores that by the saved switch.
void SettingsService::ChangeMusicState() {
    // Flip runs first, as the argument, so the saved value is already the new one when the feel
    // manager and the view model are called.
    _feelManager->SetMusicFeedbacksStatus(Flip(_dataManager.MusicState));
    _settingsViewModel.ToggleMusic();
}

void SettingsService::ChangeSoundState() {
    // The new state is kept because two receivers need it; a second call of Flip would turn the
    // switch back.
    const bool isOn = Flip(_dataManager.SoundState);
    _feelManager->SetSoundFeedbacksStatus(isOn);
    _eventManager->Event(Message::ToggleSounds, isOn);
    _settingsViewModel.ToggleSound();
}

void SettingsService::ChangeHapticState() {
    // The state is saved and passed on even where the device has no haptics; OpenSettingsWindow is
    // what keeps the button from being tapped there.
    _feelManager->SetHapticFeedbacksStatus(Flip(_dataManager.VibrationState));
    _settingsViewModel.ToggleHaptic();
}

void SettingsService::ShowCmpWindow() {
    // The task is started and not waited for, so the tap handler returns at once and the settings
    // window is left as it is.
    Run(UserConsentManager::Instance().ShowCmpFromSettings());
}

void SettingsService::ShowGdprWindow() {
    Run(UserConsentManager::Instance().ShowGdprPopup(true));
}

} // namespace QuorvexGames::Valdrune
