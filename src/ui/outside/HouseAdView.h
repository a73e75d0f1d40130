#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "platform/ads/LocalAds.h"

namespace QuorvexGames::Valdrune {

/// The full-screen ad and the banner. Each advertises one of the game's own features, in turn.
class HouseAdView final : public Component, public Platform::IHouseAdView {
public:
    static HouseAdView& Build(GameObject& root);

    void ShowAd(Platform::AdFormat format) override;
    void ShowCountdown(float secondsLeft, float seconds) override;
    void HideAd() override { _ad->SetActive(false); }
    void ShowBanner(Color background) override;
    void HideBanner() override { _banner->SetActive(false); }
    /// Where the banner shows, when it does.
    RectTransform& BannerArea() const;

private:
    Ref<GameObject> _ad, _banner;
    Ref<Image> _adGround, _adIcon, _bannerFrame, _bannerGround, _bannerIcon;
    Ref<Label> _adTitle, _adText, _countdown, _bannerTitle, _bannerText;
    Ref<Slider> _progress;
    std::size_t _adCount = 0, _bannerCount = 0;
    bool _isRewarded = false;
};

} // namespace QuorvexGames::Valdrune
