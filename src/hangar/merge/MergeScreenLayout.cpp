/*
 * Builds the widgets of the merge screen and the window with the downgrade question, and stores
 * those needed later in the fields of MergeScreenView. Build creates the root first, then the
 * stage, the side columns and the lower buttons under it. No click handlers are attached here; the
 * widgets are reached through the view, as MergeManager does with the drop area over the robot and
 * the buy button.
 */
#include "hangar/merge/MergeScreenView.h"

#include "hangar/merge/MergeDeskView.h"
#include "hangar/robot/PlayerRobotView.h"
#include "hangar/tutorial/TutorialOverlays.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float PassBarHeight = 110;
// StageTop comes to the header height plus 126: the pass bar of 110 and a gap of 16.
constexpr float StageBottom = MergeDeskView::CoveredHeight + 30, StageTop = Theme::HeaderHeight + PassBarHeight + 16;

void AddStage(MergeScreenView& view, GameObject& root) {
    // Margins run left, top, right, bottom. The stage stops at the height the desk covers, so its
    // touch area stays off that strip.
    const auto stage = Ui::Group(root, "TapArea").Stretch({0, 0, 0, MergeDeskView::CoveredHeight});
    view._buttonTapToEarn = MakeTouchable(stage.GetObject()).GetObject();

    // A child of the stage, so its lower margin of 40 is counted from the stage's bottom edge, not
    // the screen's.
    const auto robot = Ui::Group(stage, "RobotArea").Stretch({0, Theme::HeaderHeight, 0, 40});
    view._buttonTapToEarnAndApplyPart = MakeTouchable(robot.GetObject()).GetObject();
    view._playerViewEventTrigger = robot.GetObject().AddComponent<RobotPartApplyArea>();
    // A point without size, whose position TryToApplyComponentToPlayer uses for the upgrade and
    // downgrade messages.
    view._downgradeInfoAnchor = Ui::Space(stage, 0).CenterAt(Anchor::Center, 140, -140).Named("OnRobot");
}

Ui::Widget<ThemedButton> AddBoost(Ui::Parent column, const char* icon) {
    const auto button = Ui::OfferButton(column, icon, Ui::Plain(" "));
    const auto ad = Ui::Icon(button, "ad", 56).CenterAt(Anchor::TopRight, -24, -26);
    button.GetObject().AddComponent<ButtonRewardedAdCheck>().activeIfAvailable.push_back(ad);
    return button;
}

void AddSides(MergeScreenView& view, GameObject& root) {
    const auto extras = Ui::Group(root, "Extras");
    // Set on the shared group, so that it covers the pass bar place and both offer columns at
    // once.
    extras.GetObject().AddComponent<HideOnTutorial>();
    view.PassBarPlace = Ui::Group(extras, "PassBarPlace")
                            .Height(PassBarHeight)
                            .DockTop({Theme::Margin, Theme::HeaderHeight, Theme::Margin, 0});

    const auto column = [&](const char* name, Vec2 corner, float x) {
        // Counted down from the top corner: 10 below StageTop, which is 26 below the pass bar.
        return Ui::Column(extras, 18).Aligned(Anchor::Top).Size(150, 600).At(corner, x, -StageTop - 10).Named(name);
    };
    view.LeftOffers = column("LeftOffers", Anchor::TopLeft, 20);
    view.RightOffers = column("RightOffers", Anchor::TopRight, -20);
    view._buttonAutoTap = AddBoost(view.LeftOffers, "auto_tap").Named("AutoTap");
    view._tapMultiplier = AddBoost(view.LeftOffers, "tap_x2").Named("TapMultiplier");
}

void AddLowerButtons(MergeScreenView& view, GameObject& root) {
    const auto bar = Ui::Group(root, "LowerButtons")
                         .Height(176)
                         .DockBottom({Theme::Margin, 0, Theme::Margin, Theme::TabBarHeight + 22});
    // MergeManager switches this whole bar off during a drag, the offer buttons inside included.
    view._lowerButtonsContainer = bar;

    const auto purchase = [&](const char* caption, float side) {
        // At 363 from the middle a button of 290 reaches from 218 to 508; a battle button of 396
        // in the middle ends at 198, which leaves a gap of 20.
        return Ui::PriceButton(bar, "cash", caption).Size(290, 160).CenterAt(Anchor::Center, side * 363);
    };
    const auto offer = [](Ui::Parent button, Vec2 corner, float x) {
        return Ui::IconButton(button, "ad", Theme::Ad, 84).CenterAt(corner, x, 8);
    };
    const auto part = purchase("merge.buyPart", -1).Named("BuyPart");
    view._buttonBuyPart = part;
    view._buttonMoneyOfferForPart = offer(part.GetObject(), Anchor::TopLeft, 16).Named("PartOffer");
    view.BuyPartTutorialAnchor = Ui::Space(part.GetObject(), 0).CenterAt(Anchor::Center, 70, -10);

    const auto income = purchase("merge.income", 1).Named("UpgradeIncome");
    view._buttonUpgradeIncome = income;
    view._buttonMoneyOfferForIncome = offer(income.GetObject(), Anchor::TopRight, -16).Named("IncomeOffer");

    const auto battle = Ui::ShapeButton(bar, Theme::ButtonShape(Theme::Main)).Size(396, 184).Named("Battle");
    view._buttleButton = battle;
    const auto caption = Ui::Heading(battle, "merge.battle", 88).Size(350, 110).At(Anchor::Center, 0, -2);
    caption->Style.OutlineColor = Theme::OutlineOn(Theme::Main);
    view._battleButtonDescription = caption;
}

void AddDowngradeQuestion(MergeScreenView& view, GameObject& root) {
    root.AddComponent<Window>(WindowType::DowngradeConfirm);
    const auto popup = Ui::Popup(root, "merge.downgrade", 560, Theme::Danger);
    UITweener::AddPop(popup.Frame.GetObject());
    // With the close button hidden, the popup is left with its yes and no.
    popup.Close.Hidden();
    Ui::Text(popup.Body, "merge.downgrade.question").Height(200).DockTop();
    view._buttonDowngradeNo =
        Ui::TextButton(popup.Body, "merge.downgrade.no").Width(390).At(Anchor::BottomLeft).Named("No");
    view._buttonDowngradeYes = Ui::TextButton(popup.Body, "merge.downgrade.yes", Theme::Danger)
                                   .Width(390)
                                   .At(Anchor::BottomRight)
                                   .Named("Yes");
}

} // namespace

MergeScreenView& MergeScreenView::Build(UIManager& ui) {
    GameObject& root = ui.AddChild("MergeScreen");
    auto& view = root.AddComponent<MergeScreenView>();
    ui.defaultWindow = view.Type;

    AddStage(view, root);
    AddSides(view, root);
    AddLowerButtons(view, root);
    // Margins of 560 on the left and 240 on the right put the middle of this area 160 to the right
    // of the screen's.
    view._earnMarkersArea = Ui::Group(root, "EarnMarkers").Stretch({560, StageTop + 200, 240, StageBottom + 60});
    // Comes after the sections above, because the overlays are built from the view they fill.
    ui._mergeTutorialSteps = BuildMergeTutorialOverlays(view);
    AddDowngradeQuestion(view, ui.AddChild("DowngradeConfirm"));
    return view;
}

} // namespace QuorvexGames::Valdrune
