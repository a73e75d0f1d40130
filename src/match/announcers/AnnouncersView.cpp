#include "match/announcers/AnnouncersView.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/storage/EnumNames.h"
#include "match/announcers/ConfigKillStreakAnnouncer.h"
#include "services/feedback/FeedbackPlayer.h"
#include "services/feedback/FeelManager.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

FeedbackPlayer& BuildBanner(GameObject& parent, AnnouncerTypes type, const char* key, Color color, FeelEvent sound) {
    GameObject& banner = Ui::Group(parent, EnumName(type)).Hidden().GetObject();
    Ui::Glow(banner, 520, color.WithAlpha(0.55f));
    Ui::Ribbon(banner, key, color).Size(700, 150);
    auto& group = banner.AddComponent<CanvasGroup>();
    auto& feedback = banner.AddComponent<FeedbackPlayer>();
    return feedback.AddTween([&banner, &group, sound] {
        FeelManager::Instance().Play(sound);
        Transform& transform = banner.GetTransform();
        transform.SetLocalScale(2.2f);
        group.Alpha = 0;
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
    const bool isPlaying = std::ranges::any_of(Banners, [](const auto& entry) {
        return entry.second->GetObject().IsActiveInHierarchy() && entry.second->IsPlaying();
    });
    return isPlaying || IsDue ? std::optional(RectTransform::Of(GetObject()).WorldRect()) : std::nullopt;
}

void AnnouncersViewModel::ShowAnnouncer(AnnouncerTypes type) {
    FeedbackPlayer& banner = *_announcersView->Banners.at(type);
    DisableView();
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
