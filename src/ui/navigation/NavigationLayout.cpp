/*
 * Builds the navigation bar and its tabs in code and drives the animation of the selected tab. The
 * view makes a row of six tabs and records for each its window, its message and the reward that
 * opens it. Each tab assembles its button, labels, locked overlay and news badge, then an animator
 * whose states all go through one pose function. SetActive and SetInactive only set that
 * animator's parameters, so a tab must have been built before they are called.
 */
#include "ui/navigation/NavigationView.h"

#include "engine/tween/Animator.h"
#include "ui/navigation/TabView.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

NavigationItemView& NavigationItemView::Build(GameObject& root, std::string_view captionKey) {
    auto& tab = root.AddComponent<NavigationItemView>();
    const auto button = Ui::ShapeButton(root, "ui/tab_active").Stretch().Named("Open");
    tab.TabButton = button;
    tab.Background = button->Face;
    const auto selected = Ui::Shape(button, "ui/tab_selected").Stretch({0, -14, 0, 0});
    tab._shine = Ui::Glow(button, 190).Hidden();
    const auto icon = Ui::Icon(button, {}, 108).CenterAt(Anchor::Center, 0, 14);
    tab.Icon = icon;
    tab.ActiveState = Ui::Heading(button, captionKey, 32).Height(44).DockBottom({4, 0, 4, 8});
    tab._infoLabel = Ui::Tag(button, "tabs.new", Theme::Go).CenterAt(Anchor::Top).Hidden();
    // Belongs to the root and not to the open button, so the two buttons are separate objects that
    // can be shown independently.
    tab.FeedbackButton = Ui::Group(root, "Locked").GetObject().AddComponent<Button>();
    tab.LockedFeedbackAnchor = Ui::Space(root, 0).CenterAt(Anchor::Top, 0, 60);
    tab.TutorialAnchor = Ui::Space(root, 0).CenterAt(Anchor::Center, 0, 50);

    const auto news = Ui::Group(root, "News");
    // A canvas of its own lets the badge and the tooltip be sorted apart from the rest of the tab.
    tab.NotificationsCanvas = news.GetObject().AddComponent<Canvas>();
    const auto badge = Ui::Badge(news).CenterAt(Anchor::TopRight, -32, -14);
    tab.Notification = badge.GetObject().AddComponent<TabNotificationView>();
    tab.Notification->AmountLabel = badge;
    // Left of the badge, which it would cover.
    const auto tooltip = Ui::Bubble(news).Size(120, 64).CenterAt(Anchor::Top, -26, 30);
    tooltip->Style.Size = 30;
    tooltip->GetRect().Stretch({10, 4, 10, 10});
    tab.Tooltip = tooltip.GetObject().AddComponent<TabTooltipView>();
    tab.Tooltip->ToolTipInfoLabel = tooltip;

    // The current tab is lit, and its icon rises out of the bar.
    const auto pose = [&light = *selected, &picture = icon->GetTransform()](float raised) {
        // The light is full from a third of the way up, and on the way down fades only in the last
        // third. The clamp is needed because OutBack passes 1 before it settles.
        light.SetAlpha(Clamp01(raised * 3));
        picture.SetLocalScale(1 + 0.24f * raised);
        // The 14 repeats the height given to the icon above, so change both together. Fully
        // raised, the icon is at 36 and 1.24 times its size.
        picture.SetLocalPosition({0, 14 + 22 * raised, 0});
    };
    auto& animator = root.AddComponent<Animator>();
    // In real time the tabs still animate while the game's time is slowed or stopped.
    animator.UsesRealTime = true;
    // The states keep copies of the pose, which refers to the light and the icon's transform
    // directly. Both must therefore live as long as the animator. Selected plays the pose from 0
    // to 1 and Leaving plays it back in about half the time, without the overshoot.
    animator.AddState("Normal", {.Pose = [pose](float) { pose(0); }})
        .AddState("Selected", {.Length = 0.25f, .Pose = [pose](float t) { pose(Evaluate(Ease::OutBack, t)); }})
        .AddState("Leaving", {.Length = 0.12f, .Pose = [pose](float t) { pose(1 - t); }})
        .OnBool("Selected", true, "Selected")
        .OnTrigger("ForceToNormal", "Leaving")
        .OnBool("Selected", false, "Normal", "Selected")
        .OnEnd("Leaving", "Normal");
    tab._tabAnimator = animator;
    return tab;
}

void NavigationItemView::SetActive() {
    _tabAnimator->SetBool("Selected", true);
    // Drops a trigger left over from an earlier deselection, which would otherwise send the newly
    // selected tab straight down again.
    _tabAnimator->ResetTrigger("ForceToNormal");
}

void NavigationItemView::SetInactive(bool wasPrevious) {
    _tabAnimator->SetBool("Selected", false);
    // Only the tab that was current plays the way down; for the others there is nothing to lower.
    if (wasPrevious)
        _tabAnimator->SetTrigger("ForceToNormal");
}

NavigationView& NavigationView::Build(GameObject& root) {
    auto& view = root.AddComponent<NavigationView>();
    view.InternalCanvas = root.AddComponent<Canvas>();
    view.Group = root.AddComponent<CanvasGroup>();
    const auto bar = Ui::Shape(root, "ui/tab_bar").Height(Theme::TabBarHeight).DockBottom().Solid().Named("Bar");
    const auto row = Ui::Row(bar, 6).Even().Filling().Stretch({6, 24, 6, 0});

    const auto add = [&](const char* name, const char* caption, WindowType window, Message message, RewardType unlock,
                         NavigationItemsData::Opener opener) {
        auto& tab = NavigationItemView::Build(Ui::Space(row, 160).Named(name).GetObject(), caption);
        // Items are in the order of the calls below, which is also the order in the row.
        view.Items.push_back({window, message, unlock, opener, tab});
    };
    const auto currency = [](const Reward& reward) { return reward._rewardType == RewardType::Currency; };
    const auto booster = [](const Reward& reward) { return reward._rewardType == RewardType::Booster; };
    // The hangar holds the skins and the talents, and opens with whichever comes first.
    const auto hangar = [](const Reward& reward) {
        // Wider than the reward type listed for this tab, which is Skin alone: the opener also
        // accepts a reward that opens the talents.
        return reward._rewardType == RewardType::Skin || reward.OpensTalents();
    };
    add("ShopTab", "tabs.shop", WindowType::Shop, Message::Shop, RewardType::Currency, currency);
    add("BoostersTab", "tabs.boosters", WindowType::BoostersShop, Message::BoostersShop, RewardType::Booster, booster);
    // This tab and the leaderboard have no reward type and no opener, so code that goes through
    // the items must expect a null one.
    add("MergeTab", "tabs.battle", WindowType::MergeScreen, Message::Home, RewardType::None, nullptr);
    add("HangarTab", "tabs.hangar", WindowType::Hangar, Message::HangarEnter, RewardType::Skin, hangar);
    // Shares its opener with the shop, so the same currency reward matches both tabs.
    add("BattlePassTab", "tabs.pass", WindowType::BattlePass, Message::BattlePass, RewardType::Currency, currency);
    add("LeaderboardTab", "tabs.leagues", WindowType::LeaderBoard, Message::LeaderBoard, RewardType::None, nullptr);
    return view;
}

} // namespace QuorvexGames::Valdrune
