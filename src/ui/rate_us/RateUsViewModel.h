#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

class RateUsView;

class RateUsViewModel final : public Object {
public:
    Event<int> OnRatingSelected;
    Event<> CloseRequested;

    explicit RateUsViewModel(RateUsView& rateUsView);

    void Initialize(int sortLayer);
    /// Puts the stars out and lets them be tapped.
    void ShowRateUsWindow();

private:
    void ShowRateFeedbacks(int rating);

    Ref<RateUsView> _rateUsView;
};

} // namespace QuorvexGames::Valdrune
