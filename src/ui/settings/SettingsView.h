#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

/// A switch whose knob rests right of the middle when it is on.
struct SettingsToggleView {
    Ref<Image> ToggleBackground;
    Ref<RectTransform> Toggle;
};

class SettingsView final : public Window {
public:
    Ref<Button> MusicButton, SoundButton, HapticButton, CmpButton, GdprButton, CloseButton, BackgroundCloseButton;
    SettingsToggleView MusicToggle, SoundToggle, HapticToggle;
    Ref<Label> VersionText;

    SettingsView() : Window(WindowType::Settings) {}
    static SettingsView& Build(GameObject& root);
    /// Makes the popup as high as the rows that show need.
    void FitToRows();

private:
    Ref<RectTransform> _frame, _rows;
};

} // namespace QuorvexGames::Valdrune
