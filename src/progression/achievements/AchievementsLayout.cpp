#include "progression/achievements/AchievementsView.h"

#include "data/config/ConfigManager.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvases.h"
#include "engine/tween/Animator.h"
#include "progression/achievements/ConfigAchievements.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

AchievementsItemView& AchievementsItemView::Build(GameObject& root) {
    constexpr float Left = 190, EndWidth = 220, Right = EndWidth + 48;
    auto& row = root.AddComponent<AchievementsItemView>();
    RectTransform::Of(root).SetHeight(216);
    row.Frame = Ui::Panel(root);
    const auto content = Ui::Group(root, "Content").Stretch({0, 4, 0, 16});
    const auto plate = Ui::Icon(content, Theme::Disc(), 148).CenterAt(Anchor::Left, 98);
    row.Icon = Ui::Icon(plate.Colored(Theme::Ink.WithAlpha(0.35f)), {}, 116);

    const auto words = Ui::Column(content, 2).Filling().Stretch({Left, 0, Right, 0});
    row.Name = Ui::Heading(words, {}, 46).Left().Named("Name");
    row.Description = Ui::Text(words, {}, Theme::Prose(30)).Height(48).Left().Named("Description");
    row.Slider = Ui::Bar(words, Theme::Main).Height(50);
    row.ProgressAmount = Ui::Heading(row.Slider, {}, 34).Stretch({0, 0, 0, 2}).Named("Progress");

    const auto end = Ui::Group(content, "End").Size(EndWidth, 150).At(Anchor::Right, -26);
    const auto claimable = Ui::Group(end, "Claimable");
    row.ClaimState = claimable;
    const auto claim = Ui::PriceButton(claimable, "gems", "achievements.claim").Stretch().Named("Claim");
    row.GetRewardButton = claim;
    Ui::Pulse(claim.GetObject());

    const auto locked = Ui::Well(end).Stretch(Insets::Symmetric(20, 0));
    row.LockedState = locked;
    row.LockedRewardIcon = Ui::Icon(locked, {}, 76).CenterAt(Anchor::Center, 0, 24);
    row.LockedReward = Ui::Heading(locked, {}, 42).DockBottom({8, 0, 8, 8}).Named("Reward");
    row.CompleteState = Ui::Icon(end, {}, 116);
    return row;
}

AchievementIntroducePanel& AchievementIntroducePanel::Build(GameObject& root, float seconds) {
    constexpr int SortingOrder = 760; // Above the tutorials' mask and hand.
    constexpr float SlideSeconds = 0.3f;
    auto& panel = root.AddComponent<AchievementIntroducePanel>();
    root.AddComponent<Canvas>().SetSortingOrder(SortingOrder);

    const auto banner = Ui::Panel(root, Theme::Darker(Theme::Premium, 0.2f)).Size(1040, Height).At(Anchor::Top);
    banner.Named("Banner");
    const auto medal = Ui::Space(banner, 0).CenterAt(Anchor::Left, 90, 4);
    Ui::Rays(medal, 220);
    Ui::Icon(medal, "achievements", 124);
    const auto words = Ui::Column(banner, -6).Filling().Stretch({180, 4, 30, 16});
    panel.Title = Ui::Heading(words, {}, 52).Left().Colored(Theme::Main).Named("Title");
    panel.Description = Ui::Text(words, {}, Theme::Outlined).Left().Named("Description");

    // A banner that hangs below something fades away where it is, rather than pass over that on its way up.
    const auto place = [&rect = banner.GetRect(), &group = banner.GetObject().AddComponent<CanvasGroup>(),
                        &panel](float shown, bool isLeaving) {
        rect.GetObject().SetActive(shown > 0);
        const float clearance = panel.Glide(shown > 0);
        const bool fades = isLeaving && clearance > 0;
        rect.SetAnchoredY(Lerp(Height + 60, -4.0f - clearance, fades ? 1 : shown));
        group.Alpha = fades ? Clamp01(shown) : 1;
    };
    const auto slide = [place, edge = SlideSeconds / seconds](float t) {
        place(Evaluate(Ease::OutBack, Clamp01(std::min(t, 1 - t) / edge)), t > 0.5f);
    };
    const auto chime = [&player = root.AddComponent<FeedbackPlayer>().AddSound("unlock")] { player.Play(); };
    place(0, false);
    panel.Animator = root.AddComponent<Engine::Animator>();
    panel.Animator->AddState("Hidden", {.Pose = [place](float) { place(0, false); }})
        .AddState("Shown", {.Length = seconds, .Pose = slide, .Events = {{0, chime}}})
        .OnBool(ShowFlag, true, "Shown", "Hidden")
        .OnBool(ShowFlag, false, "Hidden", "Shown");
    return panel;
}

float AchievementIntroducePanel::Glide(bool isShown) {
    constexpr float Pace = 10; // Per second.
    const float clearance = Clearance();
    // A banner that is playing when a widget shows or goes glides to its new place, a new one starts there.
    _clearance =
        isShown && _wasShown ? Lerp(_clearance, clearance, std::min(1.0f, Time::RealDelta() * Pace)) : clearance;
    _wasShown = isShown;
    return _clearance;
}

void AchievementIntroducePanel::HangBelow(RectTransform& widget) {
    _hangBelow.emplace_back(widget);
}

float AchievementIntroducePanel::Clearance() const {
    const RectTransform& screen = RectTransform::Of(GetObject());
    const float top = screen.LocalRect().Max.y;
    // Below each widget that the banner would touch where it is, until it touches none.
    float clearance = 0;
    for (bool moved = true; std::exchange(moved, false);)
        for (const Ref<RectTransform>& widget : _hangBelow)
            if (const auto shown = widget ? Canvases::Instance().VisibleArea(widget->GetObject()) : std::nullopt) {
                const Rect area = *shown;
                const float below = top - screen.ScreenToLocal(area.Min).y + Gap;
                if (top - screen.ScreenToLocal(area.Max).y < clearance + Height + Gap && below > clearance) {
                    clearance = below;
                    moved = true;
                }
            }
    return clearance;
}

AchievementsView& AchievementsView::Build(UIManager& ui, GameObject& buttonPlace) {
    GameObject& root = ui.AddChild("Achievements");
    auto& view = root.AddComponent<AchievementsView>();
    const auto screen = Ui::Screen(root, "achievements.title", Theme::Panel);
    view.AddCloseButton(*screen.Close);
    view.AchievementsScroll = Ui::ScrollList(screen.Body, 14);

    const auto open = Ui::OfferButton(buttonPlace, "achievements", "achievements.button").Named("OpenAchievements");
    view.OpenButton = open;
    const auto badge = Ui::Badge(open);
    view.Notification = badge;
    view.NotificationLabel = badge;
    Ui::Pulse(badge.GetObject(), 0.12f);

    view.IntroducePanel = AchievementIntroducePanel::Build(
        ui.AddChild("AchievementBanner"), ConfigManager::Master()._configAchievements->_achievementIntroduceDuration);
    return view;
}

} // namespace QuorvexGames::Valdrune
