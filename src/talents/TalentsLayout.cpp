/*
 * Builds the talents screen and fills the view with references to the widgets that the service and
 * the states work on later. The scrolling tree comes first, then the strip above it and the info
 * panel at the bottom. The tree takes two passes, all tiles and then all arrows, because an arrow
 * is entered in the items at both its ends. Tiles and arrows take their positions from the same
 * function, so they stay aligned when the spacing changes.
 */
#include "talents/TalentsView.h"

#include "engine/base/Log.h"
#include "services/feedback/FeedbackPlayer.h"
#include "talents/TalentConfigs.h"
#include "ui/theme/Kit.h"
namespace QuorvexGames::Valdrune::Talents {

namespace {

// Steps run from centre to centre: columns 310 apart with tiles of 180 leave a gap of 130, and
// rows leave 120. The arrows have to fit into these gaps.
constexpr float TileSize = 180, ColumnWidth = 310, RowHeight = 300, TreeMargin = 150;
constexpr float StripHeight = 130, InfoHeight = 370;
constexpr float InfoLift = Theme::Gap; ///< Between the tree and its panel, and the tab bar with its badges.

// The centre of a tile, measured from the top middle of the tree, with y falling from row to row.
// Column 1 in row 2 gives x = 310 and y = -150 - 600 = -750.
Vec2 PlaceOf(const BaseTalentConfig& talent) {
    return {float(talent._column) * ColumnWidth, -TreeMargin - float(talent._row) * RowHeight};
}

/// A square in the colours of a rarity, with a talent's icon.
struct Tile {
    Ui::Widget<Image> Background, Gradient, Icon;

    Tile(Ui::Parent parent, float size)
        : Background(Ui::Shape(parent, Theme::Rounded(36)).Size(size, size)),
          Gradient(Ui::Shape(Background, Theme::GlowShape()).Stretch()),
          Icon(Ui::Icon(Background, {}, size * 0.72f)) {}
};

/// A button's two looks: green when the price can be paid, and grey when not.
std::pair<Ref<GameObject>, Ref<GameObject>> AddPriceLooks(ThemedButton& button, Color affordable) {
    // Both looks are made visible and fill the same face, so whoever updates the price has to show
    // one and hide the other.
    const auto addLook = [&](Color color) {
        const auto look = Ui::Shape(button.Face, Theme::ButtonShape(color)).Stretch();
        // Puts the look behind what the face already holds, which would otherwise be covered by
        // it.
        look.GetObject().GetTransform().SetSiblingIndex(0);
        return Ref<GameObject>(look);
    };
    return {addLook(affordable), addLook(Theme::Locked)};
}

void AddResearchFeedbacks(TalentItemView& item, Ui::Parent parent) {
    const auto working = Ui::Group(parent, "Researching").Stretch().Hidden();
    Transform& gear = Ui::Icon(working, "settings", 84).CenterAt(Anchor::Bottom).GetObject().GetTransform();
    // The tween keeps a plain reference to the gear, which is a child of the group that carries
    // the player.
    item._researchingFeedbacksContainer = working.GetObject().AddComponent<FeedbackPlayer>().AddTween(
        [&gear] { return Tweens::Spin(gear, {0, 0, -360}, 3).SetEase(Ease::Linear).SetLoops(Tween::Endless); });
    // Nothing starts the gear by hand: it turns as soon as TalentState::Enter shows the group for
    // a research in progress.
    item._researchingFeedbacksContainer->PlaysOnEnable = true;

    const auto done = Ui::Group(parent, "Researched").Stretch();
    CanvasParticles& confetti = *Ui::Confetti(done);
    // This is the button that holds the whole tile, so frames, price and icon bounce with it.
    Transform& tile = item._infoButton->GetTransform();
    item._researchedFeedbacksContainer =
        done.GetObject().AddComponent<FeedbackPlayer>().AddSound("unlock").AddTween([&tile, &confetti] {
            confetti.Play();
            return Tweens::PunchScale(tile, Vec3(0.3f), 0.6f);
        });
}

// Later children are drawn over earlier ones, so the order here matters: the dark panel covers the
// tile, but not the frames and the price that follow it. The price has a dark panel of its own.
TalentItemView AddItem(Ui::Parent tree, const BaseTalentConfig& talent) {
    const Vec2 place = PlaceOf(talent);
    const auto button =
        Ui::ShapeButton(tree).Size(TileSize, TileSize).CenterAt(Anchor::Top, place.x, place.y).Named(talent._id);
    TalentItemView item{._talentConfig = &talent, ._infoButton = button};
    // Negative insets let the outlines stand out beyond the tile, by 24 for the selection, 6 for
    // the plain frame and 10 for the researched one, so that they don't hide each other.
    item._frameSelected = Ui::Shape(button, Theme::RoundedOutline(58, 8)).Stretch(Insets::Symmetric(-24, -24)).Hidden();
    const Tile tile(button, TileSize);
    item._background = tile.Background;
    item._gradient = tile.Gradient;
    item._icon = tile.Icon;
    item._itemDarkPanel = Ui::Shape(button, Theme::Rounded(36), Theme::Ink.WithAlpha(0.42f)).Stretch();
    item._frame = Ui::Shape(button, Theme::RoundedOutline(42, 9)).Stretch(Insets::Symmetric(-6, -6));
    const auto researched = Ui::Shape(button, Theme::RoundedOutline(46, 14)).Stretch(Insets::Symmetric(-10, -10));
    // A child of the frame, so the check appears and disappears with it.
    Ui::Icon(researched, "check", 68).CenterAt(Anchor::BottomRight, -16, 16);
    item._researchedFrame = researched.Hidden();

    const auto price = Ui::Shape(button, Theme::Rounded(28), Theme::Ink).Size(130, 56).CenterAt(Anchor::Bottom, 0, -4);
    Ui::Icon(price, "talent_points", 54).At(Anchor::Left, 6);
    item._priceLabel = Ui::Text(price, {}, Theme::Tag).Stretch({56, 0, 12, 0});
    item._pricePanel = price;
    item._priceDarkPanel = Ui::Shape(price, Theme::Rounded(28), Theme::Ink.WithAlpha(0.5f)).Stretch();
    item._tutorialAnchor = Ui::Group(button, "TutorialAnchor").Size(0, 0).CenterAt(Anchor::Center, 20, -20);
    AddResearchFeedbacks(item, button);
    return item;
}

/// A shaft and a head, which end short of both tiles. The head is a picture, but no icon that a banner keeps clear of.
std::array<Ref<Image>, 2> AddArrow(Ui::Parent layer, Vec2 from, Vec2 to) {
    // The two places must differ: two talents in the same column and row would give a direction of
    // zero length.
    const Vec2 direction = glm::normalize(to - from);
    // Dividing by the larger component measures the distance along a square like the tile, not
    // along a circle. One row straight down, from y = -150 to -450, the tip lies 90 + 26 = 116
    // above the target's centre, at -334, which is 26 clear of the tile's edge at -360.
    const Vec2 tip = to - direction * (TileSize / 2 + 26) / std::max(std::abs(direction.x), std::abs(direction.y));
    const Vec2 middle = (from + tip) / 2.0f;
    // Both pictures are turned from lying flat, so the head has to point right in its file.
    // Straight down gives -90.
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    return {Ui::Shape(layer, Theme::Rounded(8))
                .Size(glm::distance(from, tip), 16)
                .CenterAt(Anchor::Top, middle.x, middle.y)
                .Turned(degrees),
            Ui::Icon(layer, "ui/arrow_head", 52).CenterAt(Anchor::Top, tip.x, tip.y).Turned(degrees).Named("Head")};
}

void AddTree(TalentsView& view, Ui::Parent parent, const TalentConfigsContainer& config) {
    // It ends where the panel's shadow does, which would let the tree show through.
    const auto list = Ui::ScrollList(parent).Stretch({0, StripHeight, 0, InfoLift + 10}).Named("TalentTree");
    view._scrollRect = list;
    const auto tree = Ui::Group(list, "Tree");
    // Made before the tiles and so drawn under them: a shaft starts at the centre of its source
    // tile, which hides that part.
    const auto arrows = Ui::Group(tree, "Arrows").Stretch();
    float depth = 0;
    for (const auto& talent : config._talentConfigs) {
        view._talentItems.push_back(AddItem(tree, *talent));
        depth = std::max(depth, -PlaceOf(*talent).y);
    }
    // The extra height lets the last row be scrolled clear of the info panel. With row 2 the
    // deepest, that is 750 + 150 + 370 = 1270.
    tree.Height(depth + TreeMargin + InfoHeight);

    // Waits until every item exists, as a talent may be listed before the one it follows. The list
    // also no longer grows here, so references and iterators into it stay valid.
    for (TalentItemView& item : view._talentItems)
        for (const auto& previous : item._talentConfig->_previousTalents) {
            // Compared by address and not by id, so the previous talent has to be the very object
            // that is listed.
            const auto source = std::ranges::find(view._talentItems, previous.Get(), &TalentItemView::_talentConfig);
            if (source == view._talentItems.end())
                Fail("The talent \"{}\" follows one that is not listed", item._talentConfig->_id);
            for (const Ref<Image>& picture : AddArrow(arrows, PlaceOf(*previous), PlaceOf(*item._talentConfig))) {
                picture->Color = config._defaultArrowColor;
                // Both ends keep both pictures: ColorArrows finds the arrow between two talents by
                // what their lists have in common.
                item._arrows.push_back(picture);
                source->_arrows.push_back(picture);
            }
        }
}

void AddStrip(TalentsView& view, Ui::Parent parent) {
    const auto strip = Ui::Group(parent, "Strip").Height(StripHeight).DockTop();
    view._currencyLabel = Ui::CurrencyChip(strip, "talent_points", false).At(Anchor::Left).Named("TalentPoints")->Value;
    const auto reset =
        Ui::PriceButton(strip, "gems", "talents.reset").Size(300, 120).At(Anchor::Right).Named("ResetTalents");
    view._resetButton = reset;
    view._resetPriceLabel = reset->Value;
    // The affordable look comes first in the pair and the grey one second, so the order in the tie
    // must match.
    std::tie(view._activeResetTalentsState, view._notEnoughResetTalentsState) = AddPriceLooks(*reset, Theme::Danger);
}

TalentInfoView AddInfo(Ui::Parent parent) {
    const auto panel = Ui::Panel(parent).Height(InfoHeight).DockBottom({0, 0, 0, InfoLift});
    TalentInfoView info{._rootPanel = panel.Solid().Named("TalentInfo")};
    const Tile tile(panel, 164);
    info._background = tile.Background.At(Anchor::TopLeft, 26, -24);
    info._gradient = tile.Gradient;
    info._talentIcon = tile.Icon;
    info._nameLabel = Ui::Heading(panel).DockTop({216, 20, 26, 0}).Left();
    info._descriptionLabel = Ui::Text(panel).Height(108).DockTop({216, 86, 26, 0}).Left().Top();

    const auto foot = Ui::Group(panel, "Foot").Height(128).DockBottom({26, 0, 26, 42});
    info._timerSlider = Ui::Bar(foot, Theme::TalentPoints).Size(520, 72).At(Anchor::Left);
    // Shares the bar's box, but is not its child: the time shows for every status except Active,
    // the bar only during research, and hiding the bar must not hide the time.
    const auto time = Ui::Text(foot, {}, Theme::Lettering(44)).Size(520, 72).At(Anchor::Left);
    Ui::Icon(time, "clock", 84).At(Anchor::Left, -6);
    info._researchTimerLabel = time;
    // May fill the whole foot, since an active talent shows nothing else there.
    info._completedResearchLabel = Ui::Heading(foot, "common.completed").Stretch().Colored(Theme::Go);
    // This label, the research button and the skip button share the right end of the foot.
    // TalentState::Enter shows at most one of them.
    info._closedLabel =
        Ui::Text(foot, "talents.closed", Theme::Lettering(40)).Width(400).At(Anchor::Right).Wrapped().Height(120);

    // The centre lies 200 from the right, half the width of 400, so the button ends flush with the
    // foot.
    const auto research = Ui::PriceButton(foot, "talent_points", "talents.research")
                              .Size(400, 128)
                              .CenterAt(Anchor::Right, -200)
                              .Named("Research");
    info._researchButton = research;
    info._researchPriceLabel = research->Value;
    std::tie(info._activeResearchState, info._notEnoughResearchState) = AddPriceLooks(*research, Theme::Go);
    const auto skip = Ui::AdButton(foot, {}).Size(400, 128).At(Anchor::Right).Named("SkipResearch");
    info._skipButton = skip;
    info._skipTimeLabel = skip->Caption;
    return info;
}

} // namespace

// The items keep pointers to the talent configs, so the config has to outlive the view.
TalentsView& TalentsView::Build(GameObject& root, ThemedButton& tab, const TalentConfigsContainer& config) {
    auto& view = root.AddComponent<TalentsView>();
    view._talentsButtonTab = tab;
    view._talentTabTitle = tab.Caption;
    AddTree(view, root, config);
    AddStrip(view, root);
    view._talentInfoView = AddInfo(root);
    return view;
}

} // namespace QuorvexGames::Valdrune::Talents
