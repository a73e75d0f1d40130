/*
 * Builds the object trees of the mode cards and of the window that holds them.
 * GameModePanel::Build fills in the references that the panel works with, ties the book, the swipe
 * input and the dots together, and sorts the objects that depend on availability into tabs.
 * SelectGameModeWindow::Build makes the three cards and keeps both their panels and their
 * rectangles. The panels subscribe to their events later, in OnFirstFrame.
 */
#include "match/selection/SelectGameModeWindow.h"

#include "engine/storage/EnumNames.h"
#include "match/modes/ConfigGameModes.h"
#include "match/selection/GameModePanel.h"
#include "match/selection/PagesView.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float TitleHeight = 170;
constexpr float HeadHeight = 104, FootHeight = 160; ///< Of a panel, above and below its pictures.

// PagesView::AddPage takes the spacing of the row from the size set here; the picture itself is
// put in by GameModePanel::Setup.
void BuildPage(GameObject& root) {
    root.AddComponent<Image>().GetRect().PlaceCenter(Anchor::Center, {}, ArenaPicture::Size);
}

void BuildDot(GameObject& root) {
    root.AddComponent<Image>(Theme::Disc()).GetRect().SetSize({22, 22});
}

} // namespace

GameModePanel& GameModePanel::Build(GameObject& root, GameMode mode, Color color) {
    using enum GameModeAvailability;
    auto& panel = root.AddComponent<GameModePanel>(mode);
    Ui::Panel(root, Theme::Darker(color, 0.35f));

    const auto head = Ui::Group(root, "Head").Height(HeadHeight).DockTop({24, 4, 24, 0});
    Ui::Icon(head, ConfigGameModes::Instance().GetData(mode)->GameModeIcon, 100).At(Anchor::Left);
    // The insets clear the 100 wide icon on the left and the 190 wide rewards on the right, which
    // leaves gaps of 16 and 10.
    panel._modeTitle = Ui::Heading(head, {}, 58).Left().Stretch({116, 0, 200, 0}).Named("Title");
    const auto rewards = Ui::Row(head, 8).Size(190, 76).At(Anchor::Right).Aligned(Anchor::Right).Named("Rewards");
    // RewardsPanel::Show only switches the icons listed here, so a further currency needs an entry
    // of its own to be seen.
    panel._rewardPanel._items = {{MoneyType::Cash, Ui::Icon(rewards, "cash", 76).Named("PaysCash")},
                                 {MoneyType::Gems, Ui::Icon(rewards, "gems", 76).Named("PaysGems")}};

    // A taller screen shows more of each picture.
    const auto stage = Ui::Group(root, "Stage").Stretch({20, HeadHeight + 8, 20, FootHeight + 8});
    const auto pages = Ui::Shape(stage, {}, Theme::Ink).Stretch().Solid().Named("Arenas");
    // The whole row of pages hangs below this object, so clipping is what hides the neighbours of
    // the open one.
    pages.GetRect().ClipsChildren = true;
    panel._swipe = pages.GetObject().AddComponent<SwipeInput>();
    panel._book = pages.GetObject().AddComponent<PagesView>();
    panel._book->_container = Ui::Group(pages, "Pages");
    panel._book->_swipeAnimationCurve = Ease::OutCubic;
    panel._pageTemplate = {"Preview", BuildPage};

    const auto locked = Ui::Shape(stage, {}, Theme::Ink.WithAlpha(0.35f)).Stretch().Named("Locked");
    Ui::Icon(locked, "lock", 130).At(Anchor::Center, 0, -10);
    Ui::Shape(stage, Theme::FadeShape(), Theme::Ink.WithAlpha(0.55f)).Height(110).DockTop();
    // The outline's rectangle reaches 8 beyond the stage on each side. The extra 8 in the stage's
    // insets makes room for it: at the top, 104 + 8 - 8 puts its edge back at HeadHeight.
    Ui::Shape(stage, Theme::RoundedOutline(24, 10), Theme::Ink).Stretch(Insets::All(-8));
    panel._header = Ui::Heading(stage, {}, 48).Left().Height(80).DockTop({24, 4, 24, 0}).Named("ArenaName");

    const auto dots = Ui::Row(stage, 12).Padded(Insets::Symmetric(16, 9)).FitContent().Named("Dots");
    dots.Height(40).At(Anchor::Bottom, 0, 14);
    Ui::Shape(dots, Theme::Rounded(20), Theme::Ink.WithAlpha(0.7f)).Floating().Stretch();
    // Sits on the root, while Show() switches the object of the dots: hiding them leaves the
    // object that owns this component active. OnCreate reads the book and the dot template, so the
    // fields below must be set before it runs.
    auto& pagination = *(panel._bookIndexer = root.AddComponent<PaginationView>());
    pagination._book = panel._book;
    pagination._dotTemplate = {"Dot", BuildDot};
    pagination._dotsContainer = dots;
    pagination._active = Theme::Main;
    pagination._inactive = Theme::Muted.WithAlpha(0.6f);

    const auto foot = Ui::Group(root, "Foot").Height(FootHeight - 30).DockBottom({28, 0, 20, 24});
    // The right inset of 370 leaves the 350 wide start button its place and a gap of 20.
    panel._modeDescriptionLabel = Ui::Text(foot, {}, Theme::Small).Left().Stretch({0, 0, 370, 0}).Named("Description");
    const auto start = Ui::TextButton(foot, "selectmode.start", Theme::Main).Size(350, 126).At(Anchor::Right);
    panel._startButton = start.Named("Start");
    // Notices share the right end of the foot with the start button; the tabs below let only one
    // of the three show at a time.
    const auto addNotice = [&](const char* name) {
        return Ui::Well(foot).Size(350, 120).At(Anchor::Right).Named(name);
    };
    const auto hint = addNotice("Hint"), soon = addNotice("ComingSoon");
    // DeathMatch has no star in its hint. Elsewhere the text's right inset grows from 12 to 76,
    // for the 60 wide star and its offset of 16.
    const bool needsStars = mode != GameMode::DeathMatch;
    panel._lockedText =
        Ui::Heading(hint, {}, 38).Wrapped().Stretch({12, 12, needsStars ? 76.0f : 12.0f, 12}).Named("LockedText");
    if (needsStars)
        Ui::Icon(hint, "star", 60).At(Anchor::Right, -16);
    Ui::Heading(soon, "selectmode.soon", 38).Stretch(Insets::All(12));

    // Each object stands under one state only. RefreshStatus goes through the tabs in order, so an
    // object listed twice would end up as the later tab sets it.
    panel._tabs = {{Enabled, {start}}, {Locked, {locked, hint}}, {ComingSoon, {soon}}};
    return panel;
}

SelectGameModeWindow& SelectGameModeWindow::Build(GameObject& root) {
    auto& window = root.AddComponent<SelectGameModeWindow>();
    Ui::Backdrop(root);
    const auto line = Ui::Group(root, "Header").Height(TitleHeight).DockTop(Insets::Symmetric(Theme::Margin, 0));
    Ui::Title(line, "selectmode.title").Stretch(Insets::Symmetric(130, 0));
    window.AddCloseButton(*Ui::CloseButton(line).At(Anchor::Right));

    const auto panels = Ui::Column(root).Even().Filling().Named("Modes");
    panels.Stretch({Theme::Margin, TitleHeight, Theme::Margin, Theme::Margin});
    // The order here is the order of the cards, and _panels and _cards grow together, so the same
    // index means the same mode in both.
    for (const auto& [mode, color] : {std::pair{GameMode::DeathMatch, Theme::Danger},
                                      {GameMode::TeamDeathMatch, Theme::Ad},
                                      {GameMode::ResourceBrawl, Theme::Premium}})
        window._cards.emplace_back(
            RectTransform::Of(window._panels
                                  .emplace_back(GameModePanel::Build(
                                      Ui::Group(panels, std::string(EnumName(mode))).GetObject(), mode, color))
                                  ->GetObject()));
    return window;
}

} // namespace QuorvexGames::Valdrune
