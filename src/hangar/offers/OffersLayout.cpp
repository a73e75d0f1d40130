/*
 * Builds the three offer popups and the item that lies on the grid. The popups are put together
 * from the same helpers: AddPopup makes the frame, its text and the point where coins start,
 * AddPrize the animated picture over an amount, and AddAdButton or AddChoice the controls at the
 * bottom. The amounts are blank at first and are set later, for the deck popup by Setup. The grid
 * item is a world object instead, with a model, a glow, an ad badge and an animator of two states.
 */
#include "hangar/offers/OfferViews.h"

#include "core/text/StringFormatExtensions.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/tween/Animator.h"
#include "hangar/offers/OfferOnMergeDeckItem.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

namespace {

// The text above the prize is PrizeTop high, so the prize begins where the text's space ends.
constexpr float PrizeTop = 110, PrizeHeight = 500;

Ui::PopupParts AddPopup(OfferWindow& window, const char* title, const char* text, Color color, float height) {
    const auto popup = Ui::Popup(window, title, height, color);
    UITweener::AddPop(popup.Frame.GetObject());
    Ui::Text(popup.Body, text).Height(PrizeTop).DockTop({30, -10, 30, 0});
    // Coins start 310 below the top, close to the picture's centre, which lies at 110 + 190 = 300.
    window.CurrencyParticleAnchor = Ui::Space(popup.Body, 0).CenterAt(Anchor::Top, 0, -PrizeTop - 200);
    return popup;
}

struct PrizeParts {
    Ref<GameObject> Whole;
    Ref<Label> Amount;
};

/// A picture that jumps up whenever the window is shown, over its amount.
PrizeParts AddPrize(OfferWindow& window, Ui::Parent body, const char* picture, const char* currency, Color color) {
    const auto prize = Ui::Group(body, "Prize").Height(PrizeHeight).DockTop({0, PrizeTop, 0, 0});
    const auto stage = Ui::Space(prize, 0).CenterAt(Anchor::Top, 0, -190);
    Ui::Rays(stage, 620, color);
    Ui::Glow(stage, 460, color);
    Transform& pose = Ui::Icon(stage, picture, 330)->GetTransform();
    Ui::Sparkles(stage, 230);

    auto& feedback = prize.GetObject().AddComponent<FeedbackPlayer>().AddSound("reward").AddTween([&pose] {
        // Going back to 0 lets the picture pop up anew on each showing, and the delay keeps it
        // unseen for the first tenth of a second.
        pose.SetLocalScale(0);
        return Tweens::Scale(pose, 1, 0.45f).SetEase(Ease::OutBack).SetDelay(0.1f);
    });
    window.VisibilityChanged.Subscribe(&feedback, [&feedback](bool isVisible) {
        if (isVisible)
            feedback.Play();
    });

    const auto line = Ui::Row(Ui::Well(prize).Size(520, 124).At(Anchor::Bottom), 12);
    Ui::Icon(line, currency, 96);
    return {prize, Ui::Heading(line, {}, 88).FitWidth(380).Colored(color).Named("Amount")};
}

Ui::Widget<ThemedButton> AddAdButton(Ui::Parent body, Ui::Caption caption, float y) {
    const auto button = Ui::AdButton(body, std::move(caption)).Size(600, 160).At(Anchor::Bottom, 0, y).Named("ForAd");
    button.GetObject().AddComponent<ButtonRewardedAdCheck>();
    return button;
}

/// Answers the button that accepts.
Ui::Widget<ThemedButton> AddChoice(OfferWindow& window, const Ui::PopupParts& popup) {
    // Both ways to refuse are close buttons of the window, so a refusal needs no handler of its
    // own here.
    window.AddCloseButton(*popup.Close);
    window.AddCloseButton(*Ui::LinkButton(popup.Body, "offer.noThanks").At(Anchor::Bottom).Named("NoThanks"));
    return AddAdButton(popup.Body, "offer.get", 100);
}

} // namespace

OfflineIncomeView& OfflineIncomeView::Build(GameObject& root) {
    auto& view = root.AddComponent<OfflineIncomeView>();
    const auto popup = AddPopup(view, "offline.title", "offline.text", Theme::Main, 1130);
    popup.Close.Hidden();
    view.MoneyLabel = AddPrize(view, popup.Body, "cash_pack_4", "cash", Theme::Cash).Amount;
    // At 156 it clears the collect button below, which is 124 high.
    view.GetRewardButton = AddAdButton(popup.Body, Ui::Plain(" "), 156);
    view.GetButton =
        Ui::TextButton(popup.Body, "offline.collect", Theme::Plain).Size(440, 124).At(Anchor::Bottom).Named("Collect");
    return view;
}

MoneyOfferView& MoneyOfferView::Build(GameObject& root) {
    auto& view = root.AddComponent<MoneyOfferView>();
    const auto popup = AddPopup(view, "offer.money.title", "offer.money.text", Theme::Ad, 1070);
    view.MoneyLabel = AddPrize(view, popup.Body, "cash_pack_3", "cash", Theme::Cash).Amount;
    view.GetButton = AddChoice(view, popup);
    // A tap outside costs the player little here, since ShowOffer works out the offer anew at the
    // next request.
    view.AddCloseButton(*popup.Outside);
    return view;
}

// A tap beside this one does not close it, since that forfeits the offer.
OffersOnMergeDeckView& OffersOnMergeDeckView::Build(GameObject& root) {
    auto& view = root.AddComponent<OffersOnMergeDeckView>();
    const auto popup = AddPopup(view, "offer.deck.title", "offer.deck.text", Theme::Premium, 1070);
    // Both prizes are built in the same place, so Setup has to run before the window shows, to
    // leave just one active.
    const PrizeParts cash = AddPrize(view, popup.Body, "cash_pack_2", "cash", Theme::Cash);
    const PrizeParts gems = AddPrize(view, popup.Body, "gems_pack_2", "gems", Theme::Gems);
    view._containers = {{MoneyType::Cash, cash.Whole, cash.Amount}, {MoneyType::Gems, gems.Whole, gems.Amount}};
    AddChoice(view, popup)->Clicked.Subscribe(&view, [&view] { view.Claimed.Raise(); });
    return view;
}

void OffersOnMergeDeckView::Setup(MoneyType currency, const BigInteger& value) {
    for (const Container& prize : _containers) {
        prize._container->SetActive(prize._currency == currency);
        prize._label->SetText(FormatToK(value));
    }
}

OfferOnMergeDeckItem& OfferOnMergeDeckItem::Build(GameObject& root, Valdrune::MoneyType currency) {
    constexpr float CellTop = 1.1f;
    const bool isCash = currency == MoneyType::Cash;
    auto& item = root.AddComponent<OfferOnMergeDeckItem>();
    // The service reads this back when it records the offer, so it must match the model and
    // colours chosen below.
    item.MoneyType = currency;

    GameObject& halo = root.CreateChild("Halo");
    halo.GetTransform().SetLocalPosition({0, CellTop + 0.1f, 0});
    halo.GetTransform().SetLocalEuler({90, 0, 0});
    auto& glow = halo.AddComponent<SpriteRenderer>();
    glow.Shape = SpriteShape::Glow;
    glow.Size = {15, 15};
    glow.Tint = isCash ? Theme::Ad : Theme::Premium;

    // Only this child is animated, so the glow and the badge keep still while the model moves.
    GameObject& body = root.CreateChild("Body");
    body.GetTransform().SetLocalPosition({0, CellTop, -0.8f});
    Model::Named(isCash ? "offers/cash" : "offers/gems").CreateUnder(body);
    const auto badge = Ui::WorldCanvas(root, {76, 76});
    badge->DrawsOnTop = false;
    badge->GetTransform().SetLocalPosition({2.9f, 7.6f, -7.9f});
    Ui::Icon(badge, "ad", 76);

    // One loop is a full sine wave: at a quarter the model is turned by 12 degrees and scaled to
    // 1.05, at three quarters it is turned by -12 and scaled to 1.05 again. It starts and ends
    // unturned at scale 1, so the loops join without a jump.
    const auto sway = [&pose = body.GetTransform()](float t) {
        const float wave = std::sin(t * glm::two_pi<float>());
        pose.SetLocalScale(1 + 0.05f * std::abs(wave));
        pose.SetLocalEuler({0, 12 * wave, 0});
    };
    // Sets the scale alone and ends at 1, which is where the sway begins.
    const auto bounce = [&pose = body.GetTransform()](float t) { pose.SetLocalScale(Evaluate(Ease::OutBack, t)); };
    // The trigger's name must match the one that OffersOnMergeDeckService::Place sets.
    item.Animator = root.AddComponent<Engine::Animator>()
                        .AddState("Sway", {.Length = 2, .Loops = true, .Pose = sway})
                        .AddState("Bounce", {.Length = 0.4f, .Pose = bounce})
                        .OnTrigger("bounce_t", "Bounce")
                        .OnEnd("Bounce", "Sway");
    return item;
}

} // namespace QuorvexGames::Valdrune
