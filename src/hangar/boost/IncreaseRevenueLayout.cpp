/*
 * Lays out the income boost: a button with a timer for a column, and a popup that shows the boost
 * as a staircase and offers it for gems or an ad. Each Build adds its view component first and
 * then stores in it the widgets that the view has to reach later. BuildSteps comes after the
 * popup's Build, since it fills the row made there, and adds one progress item for each step.
 */
#include "hangar/boost/IncreaseRevenueView.h"

#include "services/feedback/FeedbackPlayer.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

IncreaseRevenueButtonView& IncreaseRevenueButtonView::Build(GameObject& column) {
    const auto button = Ui::OfferButton(column, "income_boost", "boost.button").Named("IncomeBoost");
    auto& view = button.GetObject().AddComponent<IncreaseRevenueButtonView>();
    view.OpenButton = button;
    view.TimerLabel = Ui::Heading(button, {}, 34).DockBottom(Insets::Symmetric(-16, 0)).Colored(Theme::Cash);
    return view;
}

IncreaseRevenueView& IncreaseRevenueView::Build(GameObject& root) {
    auto& view = root.AddComponent<IncreaseRevenueView>();
    const auto popup = Ui::Popup(root, "boost.title", 1180, Theme::Go);
    UITweener::AddPop(popup.Frame.GetObject());
    view.AddCloseButton(*popup.Close);
    view.AddCloseButton(*popup.Outside);

    Ui::Text(popup.Body, "boost.text").Height(110).DockTop({20, 0, 20, 0});
    const auto well = Ui::Well(popup.Body).Height(600).DockTop({0, 130, 0, 0});
    // The steps stand on a common floor, so their differing heights make the stairs.
    view._stairs = Ui::Row(well, 12).Aligned(Anchor::Bottom).Even().Stretch(Insets::All(20));
    Ui::Icon(well, "income_boost", 150).At(Anchor::TopLeft, 20, -24);
    view.BoostLabel =
        Ui::Heading(well, {}, 88).Size(320, 100).Left().At(Anchor::TopLeft, 180, -20).Colored(Theme::Cash);
    Ui::Icon(well, "timer", 56).At(Anchor::TopLeft, 180, -120);
    view.TimerLabel = Ui::Heading(well, {}, 44).Size(220, 56).Left().At(Anchor::TopLeft, 244, -122).Named("Timer");

    const auto buttons = Ui::Group(popup.Body, "Buttons").Height(160).DockBottom({0, 0, 0, 100});
    const auto forGems = Ui::PriceButton(buttons, "gems").Size(360, 150).At(Anchor::Left).Named("ForGems");
    view.GetForGemsButton = forGems;
    view.GemsShine = Ui::Sparkles(forGems, 110);
    view.GetForRewardButton = Ui::AdButton(buttons, "common.free").Size(430, 150).At(Anchor::Right).Named("ForAd");
    view.GetForRewardButton->GetObject().AddComponent<ButtonRewardedAdCheck>();
    view.MaxProgressLabel = Ui::Title(buttons, "boost.max").Width(800).Colored(Theme::Cash).Named("Max");
    // A third way to close, next to the close button and the area outside.
    view.AddCloseButton(*Ui::LinkButton(popup.Body, "offer.noThanks").At(Anchor::Bottom, 0, 4).Named("NoThanks"));
    return view;
}

void IncreaseRevenueView::BuildSteps(int count) {
    // The well is 600 high with 20 kept free at each edge, which leaves 560 for the highest step.
    constexpr float Lowest = 150, Highest = 520;
    for (int i = 0; i < count; ++i) {
        // Heights rise evenly from first to last: 5 steps are 150, 242.5, 335, 427.5 and 520 high.
        const float height = Lerp(Lowest, Highest, InverseLerp(0, float(count - 1), float(i)));
        // The row places the outer space, while the punch below scales only the group inside it.
        const auto step = Ui::Group(Ui::Space(_stairs, 0).Size(100, height), "Step");
        IncreaseRevenueProgressItemView& item = ProgressItems.emplace_back();
        Ui::Shape(step, Theme::PanelShape(Theme::Plain)).Stretch();
        item.Frame = Ui::Shape(step, Theme::PanelShape(Theme::Go)).Stretch();
        const auto shine = Ui::Shape(step, Theme::PanelShape(Theme::Main)).Stretch();
        // The arrow belongs to the shine and so shows and hides with it.
        Ui::Pulse(Ui::Icon(shine, "arrow_up", 64).CenterAt(Anchor::Bottom, 0, 52).GetObject(), 0.12f);
        item.Shine = shine;
        item.PercentsLabel = Ui::Heading(step, {}, 40).DockTop({4, 18, 4, 0});
        item.CheckmarkImage = Ui::Icon(step, "check_white", 84).At(Anchor::Top, 0, -14);

        // The tween's function refers to the transform itself, not to a variable of this loop. The
        // feedback player sits on the same object.
        Transform& pose = step->GetTransform();
        // A new tween is made for each playing. About 0.075 seconds in, a sixth of the way, the
        // step is larger by 0.15.
        item.Gained = step.GetObject().AddComponent<FeedbackPlayer>().AddSound("unlock").AddTween(
            [&pose] { return Tweens::PunchScale(pose, Vec3(0.18f), 0.45f); });
    }
}

} // namespace QuorvexGames::Valdrune
