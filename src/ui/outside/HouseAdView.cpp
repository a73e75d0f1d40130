/*
 * Shows the game's own adverts, either full screen with a countdown or as a banner. `Build`
 * creates both once, hidden and on separate canvases, and the show methods only refill and reveal
 * them. The two draw on the same list of adverts but count through it separately, so showing a
 * banner does not move the full-screen sequence on. `ShowAd` also records whether the ad is
 * rewarded, which `ShowCountdown` needs for its wording, so it has to be called first.
 */
#include "ui/outside/HouseAdView.h"

#include "core/text/LocalizationExtensions.h"
#include "ui/outside/Overlays.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

using namespace Ui;

namespace {

struct Advert {
    const char* Name; ///< In the keys of its texts.
    const char* Icon;
    Color Ground;

    // For "merge" and "title" the key is `ads.merge.title`. Each advert needs a `title`, a `text`
    // and a `short` entry.
    std::string Text(std::string_view part) const { return Localize(fmt::format("ads.{}.{}", Name, part)); }
};

constexpr Advert Adverts[] = {
    {"merge", "merge", Color::Hex(0x2A6FD6)}, {"boosters", "booster_pack_3", Color::Hex(0x7A3FD0)},
    {"leagues", "cup", Color::Hex(0xC2453F)}, {"talents", "talents", Color::Hex(0x158A86)},
    {"skins", "skins", Color::Hex(0xB53C92)},
};

// Advances the caller's counter and wraps around: with five adverts, counts 0 to 4 give each in
// order and 5 gives the first again.
const Advert& Next(std::size_t& count) {
    return Adverts[count++ % std::size(Adverts)];
}

} // namespace

HouseAdView& HouseAdView::Build(GameObject& root) {
    auto& view = root.AddComponent<HouseAdView>();
    root.KeepAcrossScenes();

    GameObject& ad = root.CreateChild("HouseAd");
    ad.AddComponent<Canvas>().SetSortingOrder(Overlays::AdOrder);
    view._ad = ad;
    view._adGround = Backdrop(ad);
    const auto poster = Group(ad, "Poster").CenterAt(Anchor::Center, 0, 40).Size(1000, 1300);
    Rays(poster, 1400, Color::White().WithAlpha(0.3f)).CenterAt(Anchor::Center, 0, 20);
    Glow(poster, 900).CenterAt(Anchor::Center, 0, 20);
    const auto picture = ShapeButton(poster).Named("Picture").Size(600, 600).CenterAt(Anchor::Center, 0, 20);
    view._adIcon = Icon(picture, {}).Stretch();
    // The pulse is on the picture and the pop-in of `ShowAd` on the icon inside it, so the two do
    // not animate the same transform.
    Pulse(picture.GetObject());
    picture->Clicked.Subscribe(&view, [&view] { view.Clicked.Raise(); });
    Sparkles(poster, 420);
    view._adTitle = Heading(poster, {}, 124).Wrapped().Height(300).DockTop().Colored(Theme::Main);
    view._adText = Heading(poster, {}, 56).Wrapped().Height(220).DockBottom(Insets{60, 0, 60, 40});

    Tag(ad, "ads.tag", Theme::Ad).At(Anchor::TopLeft, Theme::Margin, -Theme::Margin - 24);
    CloseButton(ad).At(Anchor::TopRight, -Theme::Margin, -Theme::Margin)->Clicked.Subscribe(&view, [&view] {
        view.CloseRequested.Raise();
    });
    view._progress = Bar(ad, Theme::Main).Size(800, 56).At(Anchor::Bottom, 0, 110);
    view._countdown = Heading(ad).Named("Countdown").Width(900).At(Anchor::Bottom, 0, 184);
    ad.SetActive(false);

    GameObject& banner = root.CreateChild("Banner");
    banner.AddComponent<Canvas>().SetSortingOrder(Overlays::BannerOrder);
    view._banner = banner;
    const auto frame = Icon(banner, Theme::Rounded(22)).Named("Frame").Size(720, 112).At(Anchor::Bottom, 0, 6);
    view._bannerFrame = frame;
    // Inset by 4 on each side, so the frame's colour shows as a border; the corner radius drops
    // from 22 to 18 to match.
    view._bannerGround = Shape(frame, Theme::Rounded(18)).Stretch(Insets::All(4));
    view._bannerIcon = Icon(frame, {}, 92).At(Anchor::Left, 14);
    view._bannerTitle = Heading(frame, {}, 42).Left().Stretch({120, 10, 90, 52}).Colored(Theme::Main);
    view._bannerText = Text(frame, {}, Theme::Prose(30)).Left().Stretch({122, 60, 12, 10});
    Tag(frame, "ads.tag", Theme::Ad).At(Anchor::TopRight, -10, -6);
    banner.SetActive(false);
    return view;
}

RectTransform& HouseAdView::BannerArea() const {
    // The frame alone, not the banner's whole canvas.
    return _bannerFrame->GetRect();
}

void HouseAdView::ShowAd(Platform::AdFormat format) {
    const Advert& advert = Next(_adCount);
    _isRewarded = format == Platform::AdFormat::Rewarded;
    _adGround->Sprite = Theme::BackdropShape(advert.Ground);
    _adIcon->Sprite = advert.Icon;
    _adTitle->SetText(advert.Text("title"));
    _adText->SetText(advert.Text("text"));
    _ad->SetActive(true);

    float delay = 0;
    // The view is reused, so each part is put back to scale 0 before it pops in. The delays are 0,
    // 0.12 and 0.24 seconds, so the last part settles after 0.59.
    for (Transform* part : {&_adIcon->GetTransform(), &_adTitle->GetTransform(), &_adText->GetTransform()}) {
        part->SetLocalScale(0);
        Tweens::Scale(*part, 1, 0.35f).SetEase(Ease::OutBack).SetDelay(delay).SetRealTime();
        delay += 0.12f;
    }
}

void HouseAdView::ShowCountdown(float secondsLeft, float seconds) {
    // With 7.2 of 30 seconds left, the bar stands at 0.76 and the text says 8; rounding up keeps 0
    // from appearing before the time is over. `seconds` must not be zero, as it is the divisor.
    _progress->SetValue(1 - secondsLeft / seconds);
    _countdown->SetText(
        Localize(_isRewarded ? "ads.reward_in" : "ads.closes_in", {std::to_string(int(std::ceil(secondsLeft)))}));
}

void HouseAdView::ShowBanner(Color background) {
    const Advert& advert = Next(_bannerCount);
    _bannerFrame->Color = background;
    _bannerGround->Color = advert.Ground;
    _bannerIcon->Sprite = advert.Icon;
    _bannerTitle->SetText(advert.Text("title"));
    _bannerText->SetText(advert.Text("short"));
    _banner->SetActive(true);
}

} // namespace QuorvexGames::Valdrune
