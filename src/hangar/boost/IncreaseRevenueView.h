/*
 * Declares the parts of the boost window and of its button that the view model fills and listens
 * to. ProgressItems may be indexed after BuildSteps has run, and a position in it is the index of
 * a step.
 */
#pragma once

#include "hangar/offers/OfferWindow.h"

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;
class ThemedButton;

/// The button on the merge screen.
class IncreaseRevenueButtonView final : public Component {
public:
    Ref<ThemedButton> OpenButton;
    Ref<Label> TimerLabel;

    static IncreaseRevenueButtonView& Build(GameObject& column);
};

// One step: its checkmark replaces the percentage once it is held, and the shine marks the next.
struct IncreaseRevenueProgressItemView {
    Ref<Label> PercentsLabel;
    Ref<GameObject> Shine, CheckmarkImage, Frame;
    Ref<FeedbackPlayer> Gained;
};

class IncreaseRevenueView final : public OfferWindow {
public:
    std::vector<IncreaseRevenueProgressItemView> ProgressItems; ///< The lowest step first.
    Ref<Label> BoostLabel, TimerLabel;
    Ref<ThemedButton> GetForRewardButton, GetForGemsButton;
    Ref<GameObject> GemsShine, MaxProgressLabel;

    IncreaseRevenueView() : OfferWindow(WindowType::IncreaseRevenue) {}
    static IncreaseRevenueView& Build(GameObject& root);

    /// Once.
    void BuildSteps(int count);

private:
    Ref<GameObject> _stairs;
};

} // namespace QuorvexGames::Valdrune
