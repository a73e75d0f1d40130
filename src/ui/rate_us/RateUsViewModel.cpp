/*
 * Turns a tap on a star into a rating and passes it on as an event, as it does the closing of the
 * window. Initialize subscribes once, while ShowRateUsWindow must run before each display, because
 * a tap leaves the stars lit and disabled.
 */
#include "ui/rate_us/RateUsViewModel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/rate_us/RateUsView.h"

namespace QuorvexGames::Valdrune {

RateUsViewModel::RateUsViewModel(RateUsView& rateUsView) : _rateUsView(rateUsView) {}

void RateUsViewModel::Initialize(int sortLayer) {
    // Each handler captures its own number, counted from 1 in the order of the list, so the third
    // star gives 3.
    for (int rating = 1; const RateUsItemView& star : _rateUsView->RateUsItemViews)
        star.Button->Clicked.Subscribe(this, [this, rating = rating++] { ShowRateFeedbacks(rating); });
    _rateUsView->Closed.Subscribe(this, [this] { CloseRequested.Raise(); });
    _rateUsView->GetCanvas().SetSortingOrder(sortLayer);
}

void RateUsViewModel::ShowRateUsWindow() {
    for (const RateUsItemView& star : _rateUsView->RateUsItemViews) {
        star.Lit->SetActive(false);
        star.Button->SetEnabled(true);
    }
}

// Every star is disabled before the event goes out, so one display gives at most one rating. With
// a rating of 3, the stars at 0, 1 and 2 light up and the rest stay out.
void RateUsViewModel::ShowRateFeedbacks(int rating) {
    for (int i = 0; const RateUsItemView& star : _rateUsView->RateUsItemViews) {
        star.Button->SetEnabled(false);
        if (i++ < rating) {
            star.Lit->SetActive(true);
            star.FeedbacksContainer->Play();
        }
    }
    OnRatingSelected.Raise(rating);
}

} // namespace QuorvexGames::Valdrune
