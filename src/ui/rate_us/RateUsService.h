#pragma once

#include "core/services/IService.h"
#include "engine/base/DateTime.h"
#include "engine/storage/Resources.h"
#include "services/analytics/IAnalytics.h"

namespace QuorvexGames::Valdrune {

class ConfigNavigationTabs;
class DataManager;
class RateUsViewModel;
class UIManager;

class ConfigRateUs final : public ConfigAsset {
public:
    int _numberOfPlayedMatches = 0; ///< Before the first offer.
    int _ratingForOpenStore = 0;    ///< This many stars open the store page and end the offers.
    int _showDelayInMinutes = 0;    ///< From an answer to the next offer.
    float _animationDuration = 0;   ///< Seconds from the tap on a star to the closing.
    std::string _applicationUrl;    ///< The store page.

    RECORD(ConfigRateUs, (), _numberOfPlayedMatches, _ratingForOpenStore, _showDelayInMinutes, _animationDuration,
           _applicationUrl)
};

struct RateUsData {
    int NumberOfInteractions = 0; ///< Ratings and closings.
    DateTime LastShowDateTime;
    int LastRating = 0;

    RECORD(RateUsData, (), NumberOfInteractions, LastShowDateTime, LastRating)
};

/// Asks for a rating after a won match.
class RateUsService final : public IService {
public:
    RateUsService(DataManager& dataManager, UIManager& uiManager, Common::Analytics::IAnalytics& analytics,
                  RateUsViewModel& rateUsViewModel, std::function<bool()> isTutorial, const ConfigRateUs& configRateUs,
                  const ConfigNavigationTabs& configNavigationTabs);

    void Initialize() override;
    void HandleApplicationFocusChange(bool hasFocus) override;

    // The composition subscribes these to the game manager.
    void OnMatchStart() { _lastPlayerTeamPlace = -1; }
    void OnMatchEnd(int place);

    void TryToShowRateUsWindow();

private:
    bool CanShowRateUsWindow() const;
    void ProcessUserRating(int rating);
    void CloseRateUsWindow();
    void CountInteraction();
    void SendRateUsAnalyticsEvent(int rating);

    DataManager& _dataManager;
    Ref<UIManager> _uiManager;
    Common::Analytics::IAnalytics& _analytics;
    RateUsViewModel& _rateUsViewModel;
    std::function<bool()> _isTutorial;
    const ConfigRateUs& _configRateUs;
    const ConfigNavigationTabs& _configNavigationTabs;
    RateUsData _rateUsData;
    int _lastPlayerTeamPlace = 0;
    bool _isOffered = false;
    bool _isSentRateUsEventInLastWindowDisplay = false;
};

} // namespace QuorvexGames::Valdrune
