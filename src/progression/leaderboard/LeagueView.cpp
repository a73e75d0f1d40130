/*
 * Builds the league banner and recolours it for a league. Build stacks the shapes from back to
 * front and keeps those whose colour, sprite or text depends on the league; UpdateView then needs
 * only a LeagueInfo and can be repeated. The board's header and the reward popup share it and
 * write the label texts themselves.
 */
#include "progression/leaderboard/LeagueView.h"

#include "progression/leaderboard/LeaderboardConfig.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

LeagueView& LeagueView::Build(GameObject& root) {
    auto& view = root.AddComponent<LeagueView>();
    // Reaches 6 units past the banner on each side, so that it shows as an outline.
    Ui::Shape(root, Theme::Rounded(34), Theme::Ink).Stretch(Insets::All(-6));
    view._bgLeagueDownImg = Ui::Shape(root, Theme::Rounded()).Stretch();
    // Leaves the lowest 76 units to the shape behind it. The reward label fits in that strip, from
    // 2 to 74 above the bottom.
    view._bgLeagueBaseImg = Ui::Shape(root, Theme::Rounded()).Stretch({0, 0, 0, 76});
    view._bgLeagueTop = Ui::Shape(root, Theme::Rounded(6)).Height(12).DockTop({28, 8, 28, 0});
    // Spans 36 to 76 above the bottom, so its upper edge meets the lower edge of the base.
    view._gradientLeagueDown = Ui::Shape(root, Theme::FadeShape()).Height(40).DockBottom({24, 0, 24, 36});
    view._glow = Ui::Shape(root, Theme::GlowShape()).Stretch({100, 0, 100, 76});
    view._leagueImgL = Ui::Icon(root, {}, 170).At(Anchor::TopLeft, 20, -24);
    view._leagueImgR = Ui::Icon(root, {}, 170).At(Anchor::TopRight, -20, -24);
    // The side insets of 190 are the emblem's offset of 20 plus its width of 170, which keeps the
    // title between the two emblems.
    view._titleLabel = Ui::Heading(root, {}, 64).Height(84).DockTop({190, 26, 190, 0}).Named("League");

    const auto score = Ui::Group(root, "Target").Size(280, 78).At(Anchor::Top, 0, -116);
    view._shadowScorePanelImg = Ui::Shape(score, Theme::Rounded(39)).Stretch({0, 6, 0, -6});
    view._innerShadowScorePanelImg = Ui::Shape(score, Theme::Rounded(39)).Stretch();
    // Lets the shape behind show 8 units at the top and 3 at the sides. The corner radius is half
    // of the height that is left, 78 - 8 = 70, so the ends stay round.
    view._bgBaseScorePanelImg = Ui::Shape(score, Theme::Rounded(35)).Stretch({3, 8, 3, 0});
    Ui::Icon(score, "cup", 88).CenterAt(Anchor::Left, 40);
    view.ScoreLabel = Ui::Heading(score).Stretch({84, 4, 20, 0});

    view.RewardLabel = Ui::Heading(root, {}, 40).Height(72).DockBottom({24, 0, 24, 2}).Named("Reward");
    view.LeaguePromotionItems = {Ui::Icon(score, "arrow_up", 64).CenterAt(Anchor::Right, 44)};
    return view;
}

void LeagueView::UpdateView(const LeagueInfo& leagueInfo) {
    _bgLeagueBaseImg->Color = leagueInfo.BgLeagueBaseColor;
    _bgLeagueTop->Color = leagueInfo.BgLeagueTopColor;
    _bgLeagueDownImg->Color = leagueInfo.BgLeagueDownColor;
    _gradientLeagueDown->Color = leagueInfo.GradientLeagueDown;
    _glow->Color = leagueInfo.GradientAnim;
    _bgBaseScorePanelImg->Color = leagueInfo.BgBaseScorePanelColor;
    _innerShadowScorePanelImg->Color = leagueInfo.InnerShadowScorePanelColor;
    _shadowScorePanelImg->Color = leagueInfo.ShadowScorePanelColor;
    _titleLabel->SetText(leagueInfo.LeagueName());
    // The score label's text is the caller's, but its outline follows the league here.
    _titleLabel->Style.OutlineColor = ScoreLabel->Style.OutlineColor = leagueInfo.TextMaterialPreset;
    _leagueImgL->Sprite = _leagueImgR->Sprite = leagueInfo.LeagueIcon;
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
