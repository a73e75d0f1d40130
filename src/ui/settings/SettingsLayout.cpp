#include "ui/settings/SettingsView.h"

#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

SettingsView& SettingsView::Build(GameObject& root) {
    auto& view = root.AddComponent<SettingsView>();
    const auto popup = Ui::Popup(root, "settings.title", 1120);
    UITweener::AddPop(popup.Frame.GetObject());
    view.CloseButton = popup.Close;
    view.BackgroundCloseButton = popup.Outside;

    const auto column = Ui::Column(popup.Body).Filling().Stretch({0, 0, 0, 60});
    const auto addSwitch = [&](const char* name, const char* icon, const char* caption, SettingsToggleView& toggle) {
        const auto row = Ui::ShapeButton(column, Theme::WellShape()).Height(160).Named(name);
        Ui::Icon(row, icon, 100).At(Anchor::Left, 32);
        Ui::Heading(row, caption).Width(400).At(Anchor::Left, 160).Left();
        const auto look = Ui::SwitchLook(row);
        toggle = {look.Track.At(Anchor::Right, -36), look.Knob};
        return row;
    };
    view.MusicButton = addSwitch("Music", "music", "settings.music", view.MusicToggle);
    view.SoundButton = addSwitch("Sound", "sound", "settings.sound", view.SoundToggle);
    view.HapticButton = addSwitch("Vibration", "vibration", "settings.vibration", view.HapticToggle);

    Ui::Space(column, 10);
    view.CmpButton = Ui::TextButton(column, "settings.consent", Theme::Plain, "privacy").Named("PrivacyChoices");
    view.GdprButton = Ui::TextButton(column, "settings.terms", Theme::Plain, "document").Named("Terms");
    view.VersionText = Ui::Note(popup.Body).At(Anchor::Bottom).Named("Version");
    return view;
}

} // namespace QuorvexGames::Valdrune
