/*
 * Builds the settings popup, with its switch rows, two buttons and version line, and fits the
 * height of its frame to the rows that show. Build stores the rects of the frame and the column in
 * the view, and FitToRows measures by them, so it can run only after that. It has to run again
 * when a row is shown or hidden.
 */
#include "ui/settings/SettingsView.h"

#include "engine/canvas/LayoutGroup.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float FrameMargins = 160; ///< Above and below the body of a popup.
// Build keeps VersionHeight free below the column and FitToRows adds it to the frame, so both must
// use the same value.
constexpr float VersionHeight = 60, Breathing = 80;

} // namespace

SettingsView& SettingsView::Build(GameObject& root) {
    auto& view = root.AddComponent<SettingsView>();
    const auto popup = Ui::Popup(root, "settings.title", 1120);
    UITweener::AddPop(popup.Frame.GetObject());
    view.CloseButton = popup.Close;
    view.BackgroundCloseButton = popup.Outside;

    const auto column = Ui::Column(popup.Body).Filling().Stretch({0, 0, 0, VersionHeight});
    view._frame = popup.Frame.GetRect();
    view._rows = column.GetRect();
    // The whole row is the button. The track and knob drawn on it go into the view's field through
    // the reference, and the row itself is returned to be stored as the button.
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
    // This comes last, when every row is in the column to be measured.
    view.FitToRows();
    return view;
}

// Adds up the rows, the gaps between them and a fixed 300 for margins, version line and spare
// room. Three rows of 160 with a spacing of 10 make 480 + 20, so the frame becomes 800 high.
void SettingsView::FitToRows() {
    const LayoutGroup& column = _rows->GetObject().RequireComponent<LayoutGroup>();
    float height = 0;
    int shown = 0;
    // A row counts by its own active flag, so a hidden row takes no height.
    for (const Transform* row : _rows->GetTransform().Children())
        if (row->GetObject().IsActiveSelf()) {
            height += RectTransform::Of(row->GetObject()).LocalRect().Height();
            ++shown;
        }
    // There is one gap fewer than rows; the max keeps an empty column from subtracting a gap.
    height += column.Spacing * float(std::max(shown - 1, 0));
    _frame->SetHeight(FrameMargins + VersionHeight + Breathing + height);
}

} // namespace QuorvexGames::Valdrune
