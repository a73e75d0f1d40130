/*
 * Declares the link between the settings popup and the saved settings: Initialize wires the
 * buttons, and the toggle methods then bring the switches in line with the data.
 */
#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

class ConfigSettings;
class DataManager;
class SettingsView;
struct SettingsToggleView;

class SettingsViewModel final : public Object {
public:
    struct Handlers {
        Action Music, Sound, Haptic, Cmp, Gdpr, Close;
    };

    SettingsViewModel(DataManager& dataManager, SettingsView& settingsView, const ConfigSettings& configSettings);

    void Initialize(Handlers handlers, int sortingOrder, std::string version);

    /// Each slides its switch to the saved state.
    void ToggleMusic();
    void ToggleSound();
    void ToggleHaptic();
    void SetCmpButtonActiveStatus(bool status);
    void SetHapticButtonAvailable(bool isAvailable);

private:
    void SetupToggleOnStart();
    void Slide(const SettingsToggleView& toggle, int state);

    // Held by plain reference, like the config below, so both must outlive this object.
    DataManager& _dataManager;
    Ref<SettingsView> _settingsView;
    const ConfigSettings& _configSettings;
    // The x of a knob that is on; off is its negative. Zero until Initialize.
    float _toggleDefaultPosition = 0;
};

} // namespace QuorvexGames::Valdrune
