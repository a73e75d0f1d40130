/*
 * Puts together popups, menu screens, list rows and reward tiles from the kit's smaller builders,
 * and returns handles to the parts that a caller fills or changes. Each builder adds a last child,
 * so the order of the calls is also the order of the siblings.
 */
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune::Ui {

PopupParts Popup(Parent root, Caption title, float height, Color color) {
    const auto outside = Dim(root).Named("Outside");
    const auto frame = Icon(root, "ui/popup").Named("Frame").Size(920, height).Solid();
    // Insets run left, top, right, bottom. The width is 920 - 50 - 50 = 820, and a frame 1000 high
    // leaves 1000 - 110 - 50 = 840.
    const auto body = Group(frame, "Body").Stretch({50, 110, 50, 50});
    const auto ribbon = Ribbon(frame, std::move(title), color).Width(700).CenterAt(Anchor::Top, 0, -16);
    return {outside, frame, ribbon, CloseButton(frame).CenterAt(Anchor::TopRight, -30, -30), body};
}

ScreenParts Screen(Parent root, Caption title, Color color) {
    constexpr float TitleHeight = 130, Top = Theme::HeaderHeight + TitleHeight;
    const auto ground = Backdrop(root, color);
    const auto body = Group(root, "Body").Stretch({Theme::Margin, Top, Theme::Margin, Theme::TabBarHeight});
    // Reaches 12 units below the top of the body, and comes after it among the siblings.
    const auto strip = Shape(root, "ui/title_strip").Named("Header").Height(Top + 12).DockTop();
    const auto line = Group(strip, "Line").Height(TitleHeight).DockBottom({Theme::Margin, 0, Theme::Margin, 22});
    // The same inset on both sides keeps the title centred while leaving room for the close button
    // at the right.
    const auto heading = Title(line, std::move(title)).Stretch(Insets::Symmetric(130, 0));
    return {ground, heading, CloseButton(line).At(Anchor::Right), body};
}

RowParts ListRow(Parent parent, Sprite icon, Caption title, Caption detail, float endWidth) {
    // With an icon the words start at 184, past a picture that spans 30 to 162; without one, at
    // 40. At the right, `End` sits 26 in, so 44 leaves a gap of 18 beside it.
    const float left = icon ? 184 : 40, right = endWidth + 44;
    const auto frame = Icon(parent, Theme::PanelShape(Theme::Raised)).Named("Row").Size(1016, 190);
    const auto content = Group(frame, "Content").Stretch({0, 4, 0, 16});
    const auto picture = Icon(content, icon, 132).CenterAt(Anchor::Left, 96);
    // Hidden rather than left out, so the returned `Icon` can be used in either case. The words
    // keep the left edge chosen above even if it is shown later.
    picture.GetObject().SetActive(bool(icon));

    const auto words = Column(content, -4).Filling().Stretch({left, 0, right, 0});
    const auto heading = Heading(words, std::move(title), 46).Named("Title").Left();
    const auto note = Note(words, std::move(detail)).Named("Detail").Left().FitHeight();
    note->Style.LineHeight = 1.16f;
    // Without a detail, the title has the middle to itself.
    const auto showDetail = [&note = *note] { note.GetObject().SetActive(!note.Text().empty()); };
    note->TextChanged.Subscribe(&*note, showDetail);
    // The first text was set before the subscription, so it has to be checked by hand.
    showDetail();
    return {frame, picture, heading, note, Group(content, "End").Size(endWidth, 120).At(Anchor::Right, -26)};
}

RewardParts RewardTile(Parent parent, Sprite icon, Caption amount, Color color, float size) {
    const auto frame = Icon(parent, Theme::CardShape(color), size).Named("Reward");
    const auto picture = Icon(frame, std::move(icon), size * 0.62f).CenterAt(Anchor::Center, 0, size * 0.1f);
    // Lettering is 22% of the tile, within 32 to 64: a size of 220 gives 48.4, 100 gives 32 and
    // 400 gives 64.
    const auto label = Heading(frame, std::move(amount), std::clamp(size * 0.22f, 32.0f, 64.0f)).Named("Amount");
    return {frame, picture, label.DockBottom({10, 0, 10, 12 + size * 0.02f})};
}

} // namespace QuorvexGames::Valdrune::Ui
