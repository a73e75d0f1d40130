/*
 * Builds a hidden banner for each announced feat, plays them one at a time and reports the screen
 * area they need. Build fills the Banners map with feedback players, each with a tween that pops
 * its banner in, holds it and shrinks it away. The view model switches between banners, and its
 * due flag lets ShownArea reserve room before a banner appears.
 */
#include "match/announcers/AnnouncersView.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/storage/EnumNames.h"
#include "match/announcers/ConfigKillStreakAnnouncer.h"
#include "services/feedback/FeedbackPlayer.h"
#include "services/feedback/FeelManager.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr Vec2 RibbonSize{700, 150}; ///< Canvas units.

FeedbackPlayer& BuildBanner(GameObject& parent, AnnouncerTypes type, const char* key, Color color, FeelEvent sound) {
    GameObject& banner = Ui::Group(parent, EnumName(type)).Hidden().GetObject();
    Ui::Glow(banner, 520, color.WithAlpha(0.55f));
    Ui::Ribbon(banner, key, color).Size(RibbonSize.x, RibbonSize.y);
    auto& group = banner.AddComponent<CanvasGroup>();
    auto& feedback = banner.AddComponent<FeedbackPlayer>();
    return feedback.AddTween([&banner, &group, sound] {
        FeelManager::Instance().Play(sound);
        Transform& transform = banner.GetTransform();
        // Scale and alpha are set before the sequence is made, because a finished run leaves both
        // at 0.
        transform.SetLocalScale(AnnouncersView::EntryScale);
        group.Alpha = 0;
        // Join runs beside the step before it, so the whole takes 0.25 + 1.1 + 0.25 = 1.6 seconds,
        // and the banner is opaque after 0.12, before it has settled to its size.
        return Sequence(banner)
            .Append(Tweens::Scale(transform, 1, 0.25f).SetEase(Ease::OutBack))
            .Join(Tweens::Fade(group, 1, 0.12f))
            .AppendInterval(1.1f)
            .Append(Tweens::Scale(transform, 0.7f, 0.25f).SetEase(Ease::InBack))
            .Join(Tweens::Fade(group, 0, 0.25f))
            .OnComplete([&transform] { transform.SetLocalScale(0); });
    });
}

} // namespace

AnnouncersView& AnnouncersView::Build(GameObject& root) {
    using enum AnnouncerTypes;
    auto& view = root.AddComponent<AnnouncersView>();
    const auto add = [&](AnnouncerTypes type, const char* key, Color color, FeelEvent sound) {
        view.Banners[type] = BuildBanner(root, type, key, color, sound);
    };
    add(DoubleKill, "announcer.double", Theme::Ad, FeelEvent::KillStreakAnnouncer);
    add(TripleKill, "announcer.triple", Theme::Go, FeelEvent::KillStreakAnnouncer);
    add(MultiKill, "announcer.multi", Theme::Premium, FeelEvent::KillStreakAnnouncer);
    add(Revenge, "announcer.revenge", Theme::Danger, FeelEvent::RevengeAnnouncer);
    add(Dominating, "announcer.dominating", Theme::Main, FeelEvent::DominationAnnouncer);
    return view;
}

std::optional<Rect> AnnouncersView::ShownArea() const {
    const RectTransform& rect = RectTransform::Of(GetObject());
    const Rect home = rect.WorldRect();
    std::optional<Rect> area;
    const auto add = [&area](const Rect& more) {
        area = area ? Rect{glm::min(area->Min, more.Min), glm::max(area->Max, more.Max)} : more;
    };
    // Being active isn't enough to count: a finished banner is only scaled to 0, and its object
    // stays active until DisableView.
    for (const auto& [type, banner] : Banners)
        if (GameObject& object = banner->GetObject(); object.IsActiveInHierarchy() && banner->IsPlaying()) {
            // The view's own rectangle is included, so the area keeps at least that size while the
            // ribbon shrinks.
            add(home);
            if (GameObject* ribbon = object.FindChild("Ribbon"))
                add(RectTransform::Of(*ribbon).WorldRect());
        }
    if (IsDue) {
        // World width over local width gives pixels per canvas unit. If 400 units cover 200
        // pixels, the factor is 2.2 * 0.5 / 2 = 0.55 and half the ribbon is 385 by 82.5 pixels.
        // The lower bound of 1 avoids dividing by zero when the view has no width.
        const Vec2 half = RibbonSize * (EntryScale * home.Width() / std::max(rect.LocalRect().Width(), 1.0f) / 2);
        add(home);
        add({home.Center() - half, home.Center() + half});
    }
    return area;
}

void AnnouncersViewModel::ShowAnnouncer(AnnouncerTypes type) {
    // Looked up before anything is hidden, so a type without a banner throws and leaves the
    // current one on the screen.
    FeedbackPlayer& banner = *_announcersView->Banners.at(type);
    DisableView();
    // DisableView has just switched off this banner too, so it must be activated again before it
    // plays.
    banner.GetObject().SetActive(true);
    banner.Play();
}

void AnnouncersViewModel::SetDue(bool isDue) {
    _announcersView->IsDue = isDue;
}

void AnnouncersViewModel::DisableView() {
    for (const auto& [type, banner] : _announcersView->Banners)
        banner->GetObject().SetActive(false);
}

bool AnnouncersViewModel::IsKillStreakViewActive() const {
    return std::ranges::any_of(_announcersView->Banners, [](const auto& entry) { return entry.second->IsPlaying(); });
}

} // namespace QuorvexGames::Valdrune
