/*
 * Turns a research status into four flags, and switches the parts of a tile or of the info panel
 * on and off by them. Each overload of Enter sets the same parts on every call, so a state can
 * follow any other without being left first.
 */
#include "talents/TalentStates.h"

#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Slider.h"
#include "services/feedback/FeedbackPlayer.h"
#include "talents/TalentsView.h"
namespace QuorvexGames::Valdrune::Talents {

TalentState TalentState::Of(TalentResearchStatus status) {
    switch (status) {
        using enum TalentResearchStatus;
    case Closed: return {.IsDark = true, .HasPrice = true};
    case CanResearch: return {.HasPrice = true};
    case ResearchInProgress: return {.IsResearching = true};
    case Active: return {.IsResearched = true};
    }
    // Reached only by a number outside the enum, since every named status returns above.
    Fail("{} is no research status", int(status));
}

void TalentState::Enter(const TalentItemView& item) const {
    item._itemDarkPanel->SetActive(IsDark);
    item._priceDarkPanel->SetActive(IsDark);
    item._pricePanel->SetActive(HasPrice);
    item._researchingFeedbacksContainer->GetObject().SetActive(IsResearching);
    item._researchedFrame->GetObject().SetActive(IsResearched);
}

void TalentState::Enter(const TalentInfoView& info) const {
    info._closedLabel->GetObject().SetActive(IsDark);
    // Closed has a price too, so HasPrice alone would offer the button for a talent that can't be
    // researched yet.
    info._researchButton->GetObject().SetActive(HasPrice && !IsDark);
    info._skipButton->GetObject().SetActive(IsResearching);
    info._timerSlider->GetObject().SetActive(IsResearching);
    info._researchTimerLabel->GetObject().SetActive(!IsResearched);
    info._completedResearchLabel->GetObject().SetActive(IsResearched);
}

} // namespace QuorvexGames::Valdrune::Talents
