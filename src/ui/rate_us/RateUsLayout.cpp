/*
 * Lays out the rating popup, with a picture, a text, a row of five star buttons and two ways to
 * close it, and returns the view that holds them.
 */
#include "ui/rate_us/RateUsView.h"

#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

RateUsView& RateUsView::Build(GameObject& root) {
    constexpr int Stars = 5;
    auto& view = root.AddComponent<RateUsView>();
    const auto popup = Ui::Popup(root, "rateUs.title", 940, Theme::Main);
    UITweener::AddPop(popup.Frame.GetObject());
    view.AddCloseButton(*popup.Close);

    Ui::Glow(popup.Body, 460, Theme::Ad).CenterAt(Anchor::Top, 0, -140);
    Ui::Icon(popup.Body, "robot", 270).At(Anchor::Top);
    Ui::Text(popup.Body, "rateUs.text").Height(120).DockTop({60, 300, 60, 0});

    const auto row = Ui::Row(Ui::Well(popup.Body).Height(200).DockBottom({0, 0, 0, 120}), 8);
    for (int i = 0; i < Stars; ++i) {
        const auto star = Ui::ShapeButton(row).Size(148, 148).Named(fmt::format("Star{}", i + 1));
        Ui::Icon(star, "star_empty", 140);
        const auto lit = Ui::Icon(star, "star", 140).Hidden();
        // The scale is set to 0 before the delay begins, or a later star would stand at full size
        // until its turn. The delays grow by 0.07 seconds per star, from 0 for the first to 0.28
        // for the fifth.
        auto& feedback = lit.GetObject().AddComponent<FeedbackPlayer>().AddTween([&transform = lit->GetTransform(), i] {
            transform.SetLocalScale(0);
            return Tweens::Scale(transform, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.07f * float(i));
        });
        // The order matters: the view model takes a star's rating from its position in this list.
        view.RateUsItemViews.push_back({star, lit, feedback});
    }
    view.AddCloseButton(*Ui::LinkButton(popup.Body, "rateUs.later").At(Anchor::Bottom, 0, 10));
    return view;
}

} // namespace QuorvexGames::Valdrune
