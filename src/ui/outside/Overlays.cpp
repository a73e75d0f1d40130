/*
 * Puts up the consent question, the text pages and the purchase dialog that the platform services
 * ask for. Attach gives each service a callback; when the service calls it, a new object is made,
 * one of the Build functions fills it from the data passed in, and Present makes it a canvas at
 * its sorting order. These three overlays destroy their own root once answered or closed. A choice
 * goes back through the function that came with the request, after the overlay has been told to
 * go.
 */
#include "ui/outside/Overlays.h"

#include "engine/scene/Template.h"
#include "engine/storage/EnumNames.h"
#include "platform/LocalServices.h"
#include "ui/outside/HouseAdView.h"
#include "ui/outside/SaveWarning.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune::Overlays {

using namespace Ui;
using Platform::ConsentInteraction;
using Platform::ConsentService;

namespace {

// The results are icon names. A service without a case of its own gets "play", so its row still
// has an icon.
Sprite IconOf(ConsentService service) {
    switch (service) {
    case ConsentService::Ads: return "ad";
    case ConsentService::ProductAnalytics: return "leaderboard";
    case ConsentService::Attribution: return "shop";
    case ConsentService::AppAnalytics: return "bug";
    default: return "play";
    }
}

Widget<Toggle> ServiceRow(Parent list, const Platform::ServiceConsent& consent,
                          const Platform::ConsentLayerTexts& texts) {
    // For right-to-left texts the row is mirrored: start and end swap sides, and offsets change
    // sign so that they still point into the row. The name stands at 106 from the left edge, or at
    // -106 from the right one.
    const bool isMirrored = texts.RightToLeft;
    const float inwards = isMirrored ? -1 : 1;
    const Vec2 start = isMirrored ? Anchor::Right : Anchor::Left, end = isMirrored ? Anchor::Left : Anchor::Right;

    const auto row = Group(list, EnumName(consent.Service)).Size(0, 112).CenterAt(Anchor::Center);
    Icon(row, IconOf(consent.Service), 76).At(start, 8 * inwards);
    const auto name =
        Text(row, Plain(texts.Services.at(consent.Service)), Theme::Prose(38)).Size(470, 104).At(start, 106 * inwards);
    name->Style.Align = isMirrored ? TextAlign::Right : TextAlign::Left;
    // The switch starts from the consent as it stands now. Only the switch is returned, as the
    // caller needs nothing else from the row.
    return Switch(row, consent.IsGranted).At(end, -8 * inwards);
}

/// Accept, deny, or a switch for each service. It stays until one of the three is chosen.
void BuildConsentLayer(GameObject& root, const Platform::ConsentQuestion& question) {
    const Platform::ConsentLayerTexts& texts = question.Texts;
    RectTransform::Of(root);
    const PopupParts popup = Popup(root, Plain(texts.Title), 1400);
    // Neither the close button nor the area outside leads to an answer here, so both are put out
    // of use; otherwise the question could be left open.
    popup.Close.Hidden();
    popup.Outside->SetInteractable(false);
    Text(popup.Body, Plain(texts.Text), Theme::Prose(38)).Height(230).DockTop();

    const auto list =
        Column(Well(popup.Body).Height(620).DockTop({0, 250, 0, 0}), 4).Padded(Insets::Symmetric(22, 0)).Filling();
    // Each switch is kept beside its service, so the answer can be put together later without
    // going back to the question, which is only borrowed for this call.
    std::vector<std::pair<ConsentService, Ref<Toggle>>> switches;
    for (const Platform::ServiceConsent& consent : question.Consents)
        switches.emplace_back(consent.Service, ServiceRow(list, consent, texts));

    // The click comes long after this function has returned, so the handler holds copies of the
    // switches, the interaction and the answer function. Only the root is held by reference, and
    // the subscription is made in its name.
    const auto answerWith = [&](Widget<ThemedButton> button, ConsentInteraction interaction) {
        button->Clicked.Subscribe(&root, [&root, switches, interaction, answer = question.Answer] {
            // The switches are read before the root is destroyed, as they live under it. All three
            // buttons send the list as the switches stand; AcceptAll and DenyAll do not move them,
            // so the interaction tells the receiver which button it was.
            std::vector<Platform::ServiceConsent> chosen;
            for (const auto& [service, toggle] : switches)
                chosen.push_back({service, toggle->IsOn()});
            // The layer is hidden before the answer runs, so whatever the answer puts up does not
            // share the screen with it.
            root.SetActive(false);
            root.Destroy();
            answer(interaction, chosen);
        });
    };
    answerWith(TextButton(popup.Body, Plain(texts.AcceptAll)).Named("AcceptAll").Height(150).DockBottom({0, 0, 0, 160}),
               ConsentInteraction::AcceptAll);
    const auto others = Row(popup.Body).Even().Filling().Height(136).DockBottom();
    answerWith(TextButton(others, Plain(texts.DenyAll), Theme::Plain).Named("DenyAll"), ConsentInteraction::DenyAll);
    answerWith(TextButton(others, Plain(texts.Save), Theme::Plain).Named("SaveChoices"), ConsentInteraction::Chosen);
    Present(root, ConsentOrder, popup.Frame->GetTransform());
}

void BuildPage(GameObject& root, const Platform::Page& page) {
    RectTransform::Of(root);
    const PopupParts popup = Popup(root, Plain(page.Title), 1300);
    // The 170 left free at the bottom of the well keeps the text clear of the Done button.
    Text(Well(popup.Body).Stretch({0, 10, 0, 170}), Plain(page.Text), Theme::Prose(46)).Stretch(Insets::All(36));
    const auto done = TextButton(popup.Body, Plain(page.Close), Theme::Plain).Named("Done").At(Anchor::Bottom);
    // A page has nothing to answer, so all three ways out just destroy it. Taking plain pointers
    // lets the different button holders stand in one list.
    for (Button* button : std::initializer_list<Button*>{&*done, &*popup.Close, &*popup.Outside})
        button->Clicked.Subscribe(&root, &GameObject::Destroy);
    Present(root, PageOrder, popup.Frame->GetTransform());
}

void BuildPurchaseDialog(GameObject& root, const Platform::StoreProduct& product, std::function<void(bool)> answer) {
    RectTransform::Of(root);
    const PopupParts popup = Popup(root, "store.title", 820, Theme::Premium);
    const auto well = Well(popup.Body).Height(260).DockTop();
    Icon(well, "shop", 180).At(Anchor::Left, 40);
    Heading(well, Plain(product.Title), 60).Width(540).At(Anchor::Left, 250, 44).Left();
    // The price has two decimals and is followed by its currency: 4.5 and "EUR" give "4.50 EUR".
    Heading(well, Plain(fmt::format("{:.2f} {}", product.Price, product.Currency)))
        .At(Anchor::Left, 250, -44)
        .Left()
        .Colored(Theme::Main);
    Text(popup.Body, "store.notice").Height(150).DockTop({40, 300, 40, 0});

    // The answer function is copied into each handler, because the dialog outlives the call that
    // built it. The flag is fixed per button: true only for the one that buys.
    const auto answerWith = [&](Button& button, bool buys) {
        button.Clicked.Subscribe(&root, [&root, answer, buys] {
            root.Destroy();
            answer(buys);
        });
    };
    const auto choices = Row(popup.Body).Even().Filling().Height(150).DockBottom();
    answerWith(*TextButton(choices, "store.cancel", Theme::Plain).Named("CancelPurchase"), false);
    answerWith(*TextButton(choices, "store.buy").Named("ConfirmPurchase"), true);
    // Closing counts as not buying, so the caller hears back this way too.
    answerWith(*popup.Close, false);
    Present(root, PageOrder, popup.Frame->GetTransform());
}

} // namespace

// Only the frame is scaled, from 0.8 to 1 in a quarter of a second, passing 1 slightly on the way
// as OutBack does; the canvas keeps its size. The tween runs on real time, so a pause of the
// game's clock does not hold it.
void Present(GameObject& root, Order order, Transform& frame) {
    root.AddComponent<Canvas>().SetSortingOrder(order);
    frame.SetLocalScale(0.8f);
    Tweens::Scale(frame, 1, 0.25f).SetEase(Ease::OutBack).SetRealTime();
}

// The house ads view and the save warning are made at once, while the other overlays are built
// anew for each request. The inner lambdas capture by reference, which relies on Instantiate
// running them before it returns.
void Attach(Platform::LocalServices& services) {
    services.Ads.SetView(Template<HouseAdView>{"HouseAds", HouseAdView::Build}.Instantiate());
    Template<SaveWarning>{"SaveWarning", SaveWarning::Build}.Instantiate();
    services.Consent.ShowLayer = [](const Platform::ConsentQuestion& question) {
        Instantiate("ConsentLayer", [&](GameObject& root) { BuildConsentLayer(root, question); });
    };
    services.Store.ShowDialog = [](const Platform::StoreProduct& product, std::function<void(bool)> answer) {
        Instantiate("Store", [&](GameObject& root) { BuildPurchaseDialog(root, product, answer); });
    };
    services.Links.ShowPage = [](const Platform::Page& page) {
        Instantiate("Page", [&](GameObject& root) { BuildPage(root, page); });
    };
}

} // namespace QuorvexGames::Valdrune::Overlays
