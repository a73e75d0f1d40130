#pragma once

#include "platform/ads/AdMediation.h"

namespace QuorvexGames::Platform {

class LocalLinks;

/// Where the house ads appear.
class IHouseAdView {
public:
    Event<> Clicked, CloseRequested;

    virtual ~IHouseAdView() = default;

    /// Covers the screen and takes every touch until `HideAd`.
    virtual void ShowAd(AdFormat format) = 0;
    virtual void ShowCountdown(float secondsLeft, float seconds) = 0;
    virtual void HideAd() = 0;
    /// Again for every refresh.
    virtual void ShowBanner(Color background) = 0;
    virtual void HideBanner() = 0;
};

/// Fills every request with an ad of the game's own, which earns nothing.
class LocalAdMediation final : public IAdMediation, public Object {
public:
    float AdSeconds = 3; ///< Real time.
    double Revenue = 0;
    bool FailsToLoad = false;
    bool FailsToDisplay = false;

    LocalAdMediation(const IDevice& device, LocalLinks& links) : _device(device), _links(links) {}

    /// Without a view the ads run unseen.
    void SetView(Ref<IHouseAdView> view);
    bool HasUserConsent() const { return _hasUserConsent; }
    const std::string& UserId() const { return _userId; }
    bool IsShowing() const { return _showing.IsRunning(); }
    bool IsBannerVisible() const { return _bannerLoop.IsRunning(); }
    /// Ends the ad on screen early, as its close button does: a rewarded one then earns nothing.
    void Close() { _closeRequested = true; }

    void SetUserConsent(bool isGranted) override { _hasUserConsent = isGranted; }
    void Initialize() override;
    void SetUserId(const std::string& userId) override { _userId = userId; }
    std::string CountryCode() const override { return _device.GetLocale().Country; }
    void ShowDebugger() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateBanner(BannerSetup setup) override;
    void SetBannerShown(bool isShown) override;
    void DestroyBanner() override;

private:
    void ReportImpression(AdFormat format, const std::string& unitId);
    Task<> PlayAd(AdFormat format, std::string unitId);
    void RefreshBanner();
    Task<> BannerLoop(BannerSetup setup);

    const IDevice& _device;
    LocalLinks& _links;
    Ref<IHouseAdView> _view;
    std::string _userId;
    std::map<AdFormat, std::string> _loaded; ///< The unit of each format that has an ad waiting.
    std::optional<BannerSetup> _banner;
    TaskHandle _showing, _bannerLoop;
    AdFormat _shownFormat = AdFormat::Interstitial;
    bool _hasUserConsent = false;
    bool _closeRequested = false;
    bool _isBannerWanted = false;
};

/// Nobody bids here.
class LocalHeaderBidding final : public IHeaderBidding, public Object {
public:
    std::optional<BiddingOptions> Options; ///< Once it has been initialised.
    bool Throws = false;

    void Initialize(BiddingOptions options) override { Options = std::move(options); }
    void RequestBanner(const std::string& slotId, IVec2 size, TextCallback onBid, TextCallback onError) override;

private:
    TaskHandle _request;
};

} // namespace QuorvexGames::Platform
