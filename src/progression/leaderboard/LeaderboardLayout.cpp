/*
 * Builds the object trees of the board's row, the board's window and the reward popup, and hands
 * the parts that change later to the component's fields. Texts and colours left empty here are
 * filled in by Show, Open or UpdateView. The list, both pins and the transition row all use the
 * same row builder and height, so one can stand in for another without a visible jump.
 */
#include "progression/leaderboard/LeaderboardView.h"

#include "core/text/LocalizationExtensions.h"
#include "progression/leaderboard/LeaderboardReward.h"
#include "progression/leaderboard/LeagueView.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

using Views::LeaderboardRobotInfo;
using Views::LeaderboardView;

LeaderboardRobotInfo& LeaderboardRobotInfo::Build(GameObject& root) {
    auto& row = root.AddComponent<LeaderboardRobotInfo>();
    // The inset of 6 above and below makes the gap between rows: of a height of 124 the body fills
    // 112, and two neighbours lie 12 apart.
    const auto body = Ui::Shape(root, Theme::Rounded()).Stretch(Insets::Symmetric(6, 6));
    row._bgImg = body;
    row._frameSelected = Ui::Shape(body, Theme::RoundedOutline()).Stretch();

    const auto plate = Ui::Shape(body, Theme::Rounded(22)).Size(104, 84).At(Anchor::Left, 16);
    row._bgNumberPlace2Img = plate;
    // Stops 8 units short of the plate's bottom, so the plate's own colour stays visible there as
    // a darker or lighter lip.
    row._bgNumberPlace1Img = Ui::Shape(plate, Theme::Rounded(22)).Stretch({0, 0, 0, 8});
    row._textPlace = Ui::Heading(plate, {}, 48).Stretch({4, 0, 4, 4}).Named("Place");

    const auto portrait = Ui::Shape(body, Theme::Disc()).Size(92, 92).At(Anchor::Left, 140);
    row._bgUserIcn = portrait;
    row._userIcon = Ui::Icon(portrait, {}, 74);
    // The insets keep a long nickname off its neighbours: the portrait ends at 140 + 92 = 232 from
    // the left, and the cups begin at 104 + 140 = 244 from the right.
    row._textNickname = Ui::Text(body, {}, Theme::Outlined).Stretch({256, 0, 250, 0}).Left().Named("Nickname");
    // A nickname is shown letter for letter; markup inside it must not restyle the row.
    row._textNickname->Style.RichText = false;
    row._textCups = Ui::Heading(body).Width(140).At(Anchor::Right, -104).Right().Named("Cups");
    Ui::Icon(body, "cup", 72).At(Anchor::Right, -22);
    return row;
}

LeaderboardView& LeaderboardView::Build(GameObject& root) {
    auto& view = root.AddComponent<LeaderboardView>();
    const auto screen = Ui::Screen(root, "leaderboard.title");
    view.AddCloseButton(*screen.Close);
    view.RankingInfoButton = Ui::IconButton(root, "info", Theme::Plain, screen.Close.GetRect().Size().x)
                                 .At(Anchor::TopLeft, Theme::Margin, -Theme::HeaderHeight - 4)
                                 .Named("RankingInfo");
    view.League = LeagueView::Build(
        Ui::Group(screen.Body, "Header").Height(LeagueView::Height).DockTop({6, 24, 6, 0}).GetObject());

    // The header ends at 24 + 290 = 314 and the board starts at 290 + 44 = 334, which leaves 20
    // units between them.
    const auto board = Ui::Group(screen.Body, "Board").Stretch({0, LeagueView::Height + 44, 0, 0});
    view.ScrollRect = Ui::Group(board, "List").GetObject().AddComponent<RecyclingScrollView>();
    // The list gets the builder itself and makes its own cells with it. CellHeight has to match
    // the row's Height, since the depth and scroll sums in the list states are based on it.
    view.ScrollRect->PrototypeCell = {"Cell", LeaderboardRobotInfo::Build};
    view.ScrollRect->CellHeight = LeaderboardRobotInfo::Height;

    const auto addRow = [&](const char* name) { return Ui::Group(board, name).Height(LeaderboardRobotInfo::Height); };
    const auto addPin = [&](const Ui::Widget<RectTransform>& place) -> LeaderboardRobotInfo& {
        GameObject& pin = place.Hidden().GetObject();
        // The handler outlives this call, but `view` refers to the component, not to a local. The
        // list state answers the event by centring the player's row.
        pin.AddComponent<Button>().Clicked.Subscribe(&view, [&view] { view.RecenterRequested.Raise(); });
        return LeaderboardRobotInfo::Build(pin);
    };
    view.TopPin = addPin(addRow("TopPin").DockTop());
    view.BottomPin = addPin(addRow("BottomPin").DockBottom());
    view.Transition = LeaderboardRobotInfo::Build(addRow("Transition").DockTop().Hidden().GetObject());
    // The row is scaled and placed by its middle: the lift grows it evenly, and the list states
    // set its position from the depth of a row's middle.
    view.Transition->GetRect().SetPivot(Anchor::Center);
    // Starts hidden, so the list takes touches until SetInteractable(false) switches this object
    // on.
    view._blocker = Ui::Group(board, "Blocker").Hidden();
    MakeTouchable(*view._blocker);
    return view;
}

LeaderboardReward& LeaderboardReward::Build(GameObject& root) {
    auto& window = root.AddComponent<LeaderboardReward>();
    const auto popup = Ui::Popup(root, "leaderboard.completed", 1160, Theme::Main);
    popup.Close.Hidden(); // Claiming is the way out.
    UITweener::AddPop(popup.Frame.GetObject());
    window._leagueView = LeagueView::Build(Ui::Group(popup.Body).Height(LeagueView::Height).DockTop().GetObject());
    // Set once, as UpdateView leaves this text alone; the score text is written on each Open.
    window._leagueView->RewardLabel->SetText(Localize("leaderboard.firstPlace"));

    const auto well = Ui::Well(popup.Body).Height(380).DockTop({0, LeagueView::Height + 36, 0, 0});
    well.GetRect().ClipsChildren = true;
    Ui::Rays(well, 800);
    const auto prizes = Ui::Row(well, 48);
    window._talentRewardText = Ui::RewardTile(prizes, "talent_points", {}, Theme::Ad, 270).Amount;
    window._gemsRewardText = Ui::RewardTile(prizes, "gems_pack_2", {}, Theme::Premium, 270).Amount;

    const auto multiply = Ui::AdButton(popup.Body, {}).Size(560, 160).At(Anchor::Bottom, 0, 96).Named("Multiply");
    window._rewardButton = multiply;
    window._multiplierText = multiply->Caption;
    window._claimButtonWithoutUi = Ui::LinkButton(popup.Body, "leaderboard.claim").At(Anchor::Bottom).Named("Claim");
    // Overlaps the multiply button, 70 to 230 above the bottom against 96 to 256. That works
    // because ShowButtons has one of the two active at a time.
    window._claimButton =
        Ui::TextButton(popup.Body, "leaderboard.continue").Size(560, 160).At(Anchor::Bottom, 0, 70).Named("Continue");
    window._confetti = Ui::Confetti(root);
    return window;
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
