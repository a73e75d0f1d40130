/*
 * Builds the battle screen's objects and hands their references to the window. One panel is made
 * per mode, all hidden until Setup shows the one in play. The name plates component is added
 * first, because each later step registers with it the areas that plates must keep clear of. The
 * announcers and the kill feed change as the match goes on, so they are given as callbacks that
 * are asked for their current areas.
 */
#include "match/hud/GameplayWindow.h"

#include "match/announcers/AnnouncersView.h"
#include "match/gems/GemsView.h"
#include "match/hud/ConfirmHomeWindow.h"
#include "match/hud/NamePlates.h"
#include "match/hud/TeamKillCounter.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float TopRow = 100; ///< The height of the clock and of what is beside it.
constexpr float TeamRow = 96; ///< And that of the team counters below.
// Rows are stacked from the top edge: the clock ends at the margin plus 100, the counters follow
// after a gap, and the feed after another. Changing one height moves what lies below it.
constexpr float TeamRowTop = Theme::Margin + TopRow + Theme::Gap;
constexpr float FeedTop = TeamRowTop + TeamRow + Theme::Gap;

TimePanelView BuildTimePanel(GameObject& parent, GameMode mode, const char* name) {
    TimePanelView view{mode, Ui::Group(parent, name).Hidden()};
    const auto clock = Ui::Glass(view.Root).Size(240, TopRow).At(Anchor::Top, 0, -Theme::Margin).Named("Clock");
    Ui::Icon(clock, "timer", 64).At(Anchor::Left, 14);
    // The icon ends at 14 + 64 = 78, so an inset of 80 keeps the digits off it.
    view._timerLabel = Ui::Heading(clock, {}, 60).Stretch({80, 0, 12, 0}).Named("Time");
    return view;
}

TimePanelView BuildTeamPanel(GameObject& parent, GameMode mode, const char* name, const Sprite& icon) {
    TimePanelView view = BuildTimePanel(parent, mode, name);
    // A child of the panel's root, so it shows and hides with the clock. Less the gap of 24, the
    // 1016 units give each counter 496.
    const auto row = Ui::Row(view.Root, 24).Even().Filling().Size(1016, TeamRow).At(Anchor::Top, 0, -TeamRowTop);
    view._teamAKillCounter = TeamKillCounter::Build(Ui::Group(row, "TeamA").GetObject(), false, icon);
    view._teamBKillCounter = TeamKillCounter::Build(Ui::Group(row, "TeamB").GetObject(), true, icon);
    return view;
}

void AddHoldTimer(TimePanelView& view) {
    const auto plate =
        Ui::Panel(view.Root, Theme::Main).Size(300, TopRow).At(Anchor::TopRight, -Theme::Margin, -Theme::Margin);
    view._holdTimer = plate.Named("HoldTimer").Hidden();
    Ui::Heading(plate, "battle.hold", 44).Stretch({20, 0, 110, 6});
    view._holdTimerLabel = Ui::Heading(plate, {}, 70).Size(110, TopRow).CenterAt(Anchor::Right, -66, 3);
    // The lambda below refers to the transform itself, not to this local name, so it stays valid
    // after the return for as long as the label lives.
    Transform& digits = view._holdTimerLabel->GetTransform();
    view._holdTimerFeedback = plate.GetObject().AddComponent<FeedbackPlayer>().AddSound("tick").AddTween(
        [&digits] { return Tweens::PunchScale(digits, Vec3(0.35f), 0.3f, 1); });
}

} // namespace

void GameplayWindow::BuildRating(GameObject& root) {
    constexpr float rowHeight = 52;
    // Four rows of 52 make 208, and the 20 added are the column's insets of 10 above and below.
    const auto board =
        Ui::Glass(root).Size(372, RatingRows * rowHeight + 20).At(Anchor::TopRight, -Theme::Margin, -Theme::Margin);
    _individualScoreContainer = board.Named("Rating");
    const auto rows = Ui::Column(board, 0).Filling().Stretch(Insets::Symmetric(16, 10));
    for (int i = 0; i < RatingRows; ++i) {
        const auto row = Ui::Group(rows, fmt::format("Row{}", i + 1)).Height(rowHeight);
        // The order of this list is the row index that SetRatingRow takes. The name starts at 44,
        // which is 10 past the place's 34.
        _ratingRows.push_back({Ui::Heading(row, {}, 34).Size(34, rowHeight).At(Anchor::Left).Colored(Theme::Muted),
                               Ui::Text(row, {}, Theme::Outlined).Left().Stretch({44, 0, 52, 0}),
                               Ui::Heading(row, {}, 40).Right().Size(54, rowHeight).At(Anchor::Right)});
    }
}

GameplayWindow& GameplayWindow::Build(GameObject& root) {
    auto& window = root.AddComponent<GameplayWindow>();
    window._canvasGroup = root.AddComponent<CanvasGroup>();
    NamePlates& plates = *(window.Plates = root.AddComponent<NamePlates>());

    // As large as a finger, level with the clock.
    const auto leave =
        Ui::IconButton(root, "exit", Theme::Plain, Theme::SmallestTouch)
            .CenterAt(Anchor::TopLeft, Theme::Margin + Theme::SmallestTouch / 2, -Theme::Margin - TopRow / 2)
            .Named("Leave");
    plates.KeepClearOf(leave.GetRect());
    leave->Clicked.Subscribe(&window, &ConfirmHomeWindow::Ask);
    // Centred at 256 with a width of 200, it spans 156 to 356 from the left, and its middle is
    // level with the clock's.
    const auto gems =
        Ui::Group(root, "Gems").Size(200, TopRow).CenterAt(Anchor::TopLeft, 256, -Theme::Margin - TopRow / 2);
    GemsView::Build(gems.GetObject());
    plates.KeepClearOf(gems.GetRect());

    window._timePanelViews = {BuildTimePanel(root, GameMode::DeathMatch, "DeathMatch"),
                              BuildTeamPanel(root, GameMode::TeamDeathMatch, "TeamDeathMatch", "target"),
                              BuildTeamPanel(root, GameMode::ResourceBrawl, "ResourceBrawl", "battery")};
    // Goes to the last panel, so ResourceBrawl must stay at the end of the list. It is added
    // before the loop below, which registers the panels' children and would otherwise miss it.
    AddHoldTimer(window._timePanelViews.back());
    window.BuildRating(root);
    for (const TimePanelView& panel : window._timePanelViews)
        for (Transform* part : panel.Root->GetTransform().Children()) {
            plates.KeepClearOf(RectTransform::Of(*part));
            plates.KeepBelow(RectTransform::Of(*part));
        }
    plates.KeepClearOf(RectTransform::Of(*window._individualScoreContainer));

    // Each row holds the gap below it.
    window._killInfoContainer = Ui::Column(root, 0)
                                    .Aligned(Anchor::TopLeft)
                                    .Size(900, 320)
                                    .At(Anchor::TopLeft, Theme::Margin, -FeedTop)
                                    .Named("KillFeed");
    // Read before anything has moved the feed: DropFeed measures each drop from this height. The
    // column's 320 units hold five open rows of 64.
    window._feedY = RectTransform::Of(*window._killInfoContainer).AnchoredPosition().y;
    auto& announcers =
        AnnouncersView::Build(Ui::Group(root, "Announcers").Size(760, 200).CenterAt(Anchor::Top, 0, -570).GetObject());
    // Both callbacks test their reference before using it. With the announcers gone there is no
    // area; with the window gone, `rows` and `next` stay as they were passed.
    plates.KeepTextsOff([view = Ref<AnnouncersView>(announcers)] { return view ? view->ShownArea() : std::nullopt; });
    plates.KeepTextsOffFeed([self = Ref<GameplayWindow>(window)](std::vector<Rect>& rows, Rect& next) {
        if (self)
            self->FeedPlaces(rows, next);
    });
    return window;
}

} // namespace QuorvexGames::Valdrune
