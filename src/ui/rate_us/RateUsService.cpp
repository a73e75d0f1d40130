/*
 * Decides when to offer a rating and records what the player does with the offer. It tries when
 * the UI manager reports a return home, and CanShowRateUsWindow must agree. Star taps and closings
 * come back as events of the view model; both count as interactions and restart the delay.
 * _isOffered marks a window that is still to be closed, and _isSentRateUsEventInLastWindowDisplay
 * keeps a rated window from also being reported as unrated.
 */
#include "ui/rate_us/RateUsService.h"

#include "data/DataManagerFiles.h"
#include "data/GameDataContainer.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"
#include "platform/OutsideServices.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "ui/navigation/ConfigNavigationTabs.h"
#include "ui/rate_us/RateUsViewModel.h"
#include "ui/windows/UIManager.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigRateUs)

namespace QuorvexGames::Valdrune {

namespace {
constexpr ModuleFile<RateUsData> RateUsFile{"rate_us_data.json"};
}

RateUsService::RateUsService(DataManager& dataManager, UIManager& uiManager, Common::Analytics::IAnalytics& analytics,
                             RateUsViewModel& rateUsViewModel, std::function<bool()> isTutorial,
                             const ConfigRateUs& configRateUs, const ConfigNavigationTabs& configNavigationTabs)
    : _dataManager(dataManager),
      _uiManager(uiManager),
      _analytics(analytics),
      _rateUsViewModel(rateUsViewModel),
      _isTutorial(std::move(isTutorial)),
      _configRateUs(configRateUs),
      _configNavigationTabs(configNavigationTabs) {}

void RateUsService::Initialize() {
    // Without a saved file the stamp is the present time, yet the first offer does not wait for
    // the delay, since the count of interactions is still 0.
    _rateUsData = _dataManager.Read(RateUsFile).value_or(RateUsData{.LastShowDateTime = DateTime::Now()});
    _rateUsViewModel.Initialize(_configNavigationTabs._overlappingWindowsLayerOrder);
    _rateUsViewModel.CloseRequested.Subscribe(this, &RateUsService::CloseRateUsWindow);
    _rateUsViewModel.OnRatingSelected.Subscribe(this, &RateUsService::ProcessUserRating);
    _uiManager->ReturnedHome.Subscribe(this, &RateUsService::TryToShowRateUsWindow);
}

void RateUsService::HandleApplicationFocusChange(bool hasFocus) {
    // This class writes its data only here, so a rating stays in memory until the app next loses
    // focus.
    if (!hasFocus)
        _dataManager.Write(RateUsFile, _rateUsData);
}

void RateUsService::OnMatchEnd(int place) {
    _lastPlayerTeamPlace = place;
    Log::Info("Player place in last completed match: {}", place);
}

// All conditions must hold together. The last one looks at the latest rating: with a store
// threshold of 4, a 3 allows further offers and a 4 ends them.
bool RateUsService::CanShowRateUsWindow() const {
    const double minutesSince = TimeSince(_rateUsData.LastShowDateTime).TotalMinutes();
    // This compares by value even if one side is unsigned, where a plain >= could turn a negative
    // number into a huge one.
    return std::cmp_greater_equal(_dataManager.Get<GameDataContainer>()->PlayedMatches(),
                                  _configRateUs._numberOfPlayedMatches) &&
           _lastPlayerTeamPlace == 1 &&
           (_rateUsData.NumberOfInteractions == 0 || minutesSince >= _configRateUs._showDelayInMinutes) &&
           _uiManager->CurrentWindow() == WindowType::MergeScreen &&
           _rateUsData.LastRating < _configRateUs._ratingForOpenStore && !_isTutorial();
}

void RateUsService::TryToShowRateUsWindow() {
    // An answer stamped further ahead than the delay would put the next offer off for longer than the delay.
    _rateUsData.LastShowDateTime =
        SaneStamp(_rateUsData.LastShowDateTime, TimeSpan::FromMinutes(_configRateUs._showDelayInMinutes));
    if (!CanShowRateUsWindow())
        return;
    // The stars are reset before the window shows, so those lit by an earlier rating are not seen.
    _rateUsViewModel.ShowRateUsWindow();
    _uiManager->ToggleWindow(WindowType::RateUs, true);
    // Both flags start afresh for this display: one closing will be let through, and it reports a
    // 0 unless a rating was sent first.
    _isOffered = true;
    _isSentRateUsEventInLastWindowDisplay = false;
}

// The rating is stored and reported at once, and only the store page and the closing wait for the
// animation. Closing the window in the meantime therefore loses nothing.
void RateUsService::ProcessUserRating(int rating) {
    _rateUsData.LastRating = rating;
    CountInteraction();
    Log::Info("{}", rating);
    SendRateUsAnalyticsEvent(rating);
    Run(After(Delay(_configRateUs._animationDuration), [this, rating] {
        if (rating >= _configRateUs._ratingForOpenStore)
            Platform::Outside().Links.Open(_configRateUs._applicationUrl);
        CloseRateUsWindow();
    }));
}

void RateUsService::CloseRateUsWindow() {
    // The flag is read and cleared in one step, so a second closing does nothing. If the player
    // closes the window during the animation, the delayed call ends here and is not counted again.
    if (!std::exchange(_isOffered, false))
        return;
    CountInteraction();
    // A rating of 0 reports a window closed without a star.
    if (!_isSentRateUsEventInLastWindowDisplay)
        SendRateUsAnalyticsEvent(0);
    _uiManager->ActivateOnlyWindow(WindowType::MergeScreen);
}

void RateUsService::CountInteraction() {
    _rateUsData.LastShowDateTime = DateTime::Now();
    // The count stops at the largest int, as overflowing a signed int is undefined.
    if (_rateUsData.NumberOfInteractions < std::numeric_limits<int>::max())
        ++_rateUsData.NumberOfInteractions;
}

void RateUsService::SendRateUsAnalyticsEvent(int rating) {
    AnalyticsEventsExtensions::SendRateUsEvent(_analytics, rating);
    _isSentRateUsEventInLastWindowDisplay = true;
}

} // namespace QuorvexGames::Valdrune
