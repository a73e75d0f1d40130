/*
 * Connects the settings popup's buttons to the handlers it is given, and slides the three switches
 * to the states that DataManager holds. Initialize has to come first, because it records the knob
 * position that each slide is measured from. The toggle methods don't change a state: they read it
 * and start a tween, so a new state must be stored before they are called.
 */
#include "ui/settings/SettingsViewModel.h"

#include "data/DataManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "ui/settings/SettingsView.h"
#include "ui/tweens/TweenManager.h"

namespace QuorvexGames::Valdrune {

SettingsViewModel::SettingsViewModel(DataManager& dataManager, SettingsView& settingsView,
                                     const ConfigSettings& configSettings)
    : _dataManager(dataManager), _settingsView(settingsView), _configSettings(configSettings) {}

void SettingsViewModel::Initialize(Handlers handlers, int sortingOrder, std::string version) {
    SettingsView& view = *_settingsView;
    view.MusicButton->Clicked.Subscribe(this, handlers.Music);
    view.SoundButton->Clicked.Subscribe(this, handlers.Sound);
    view.HapticButton->Clicked.Subscribe(this, handlers.Haptic);
    view.CmpButton->Clicked.Subscribe(this, handlers.Cmp);
    view.GdprButton->Clicked.Subscribe(this, handlers.Gdpr);
    view.CloseButton->Clicked.Subscribe(this, handlers.Close);
    view.BackgroundCloseButton->Clicked.Subscribe(this, handlers.Close);

    // Read before SetupToggleOnStart, which may send the knob to the negative side. The music
    // knob's x serves all three switches, so they must be laid out alike, with the music knob on
    // its "on" side at this point.
    _toggleDefaultPosition = view.MusicToggle.Toggle->AnchoredPosition().x;
    view.GetCanvas().SetSortingOrder(sortingOrder);
    view.VersionText->SetText(std::move(version));
    SetupToggleOnStart();
}

void SettingsViewModel::SetupToggleOnStart() {
    ToggleMusic();
    ToggleSound();
    ToggleHaptic();
    Log::Info("Music state: {}; sound state: {}; haptic state: {};", _dataManager.MusicState.Get(),
              _dataManager.SoundState.Get(), _dataManager.VibrationState.Get());
}

void SettingsViewModel::ToggleMusic() {
    Slide(_settingsView->MusicToggle, _dataManager.MusicState);
}

void SettingsViewModel::ToggleSound() {
    Slide(_settingsView->SoundToggle, _dataManager.SoundState);
}

void SettingsViewModel::ToggleHaptic() {
    Slide(_settingsView->HapticToggle, _dataManager.VibrationState);
}

// Any nonzero state counts as on. With a recorded x of 42, state 1 slides the knob to 42 and state
// 0 to -42. The same bool picks the colour, so `_toggleColors` needs an entry for 0 and for 1.
void SettingsViewModel::Slide(const SettingsToggleView& toggle, int state) {
    const bool isOn = state != 0;
    TweenManager::SettingsToggleTween(*toggle.Toggle, *toggle.ToggleBackground, _configSettings._toggleColors.at(isOn),
                                      isOn ? _toggleDefaultPosition : -_toggleDefaultPosition,
                                      _configSettings._toggleTransitionDuration);
}

void SettingsViewModel::SetCmpButtonActiveStatus(bool status) {
    _settingsView->CmpButton->GetObject().SetActive(status);
    // The height depends on which rows show, so it is worked out only after the row has been
    // switched.
    _settingsView->FitToRows();
}

void SettingsViewModel::SetHapticButtonAvailable(bool isAvailable) {
    GameObject& row = _settingsView->HapticButton->GetObject();
    // The group is added by the first call and found by later ones, so repeated calls don't pile
    // up components.
    CanvasGroup& group =
        row.GetComponent<CanvasGroup>() ? row.RequireComponent<CanvasGroup>() : row.AddComponent<CanvasGroup>();
    group.Alpha = isAvailable ? 1 : 0.4f;
    group.Interactable = isAvailable;
}

} // namespace QuorvexGames::Valdrune
