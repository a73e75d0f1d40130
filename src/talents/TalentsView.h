/*
 * Gathers the widgets of the talents screen into plain structs: one item view per talent, one info
 * panel shared by them, and the component that holds both. The view model and the tutorial reach
 * the widgets through these references.
 */
#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
namespace QuorvexGames::Valdrune {

class FeedbackPlayer;
class ThemedButton;

namespace Talents {

class BaseTalentConfig;
class TalentConfigsContainer;

struct TalentItemView {
    // Must be set before the view model's Initialize, which dereferences it unchecked.
    const BaseTalentConfig* _talentConfig = nullptr;
    std::vector<Ref<Image>> _arrows; ///< The pictures of an arrow are listed on the items at both its ends.
    Ref<Button> _infoButton;
    Ref<FeedbackPlayer> _researchingFeedbacksContainer, _researchedFeedbacksContainer;
    Ref<Image> _icon, _frame, _researchedFrame, _background, _gradient;
    Ref<GameObject> _itemDarkPanel, _pricePanel, _priceDarkPanel, _frameSelected;
    Ref<Label> _priceLabel;
    Ref<Transform> _tutorialAnchor;
};

/// The panel about the selected talent.
struct TalentInfoView {
    Ref<GameObject> _rootPanel;
    Ref<Image> _talentIcon, _background, _gradient;
    Ref<Label> _nameLabel, _descriptionLabel, _researchTimerLabel, _researchPriceLabel, _skipTimeLabel;
    Ref<Label> _completedResearchLabel, _closedLabel;
    Ref<Button> _researchButton, _skipButton;
    // SetCurrencyInfo shows one of these two and hides the other, by whether the price can be
    // paid.
    Ref<GameObject> _activeResearchState, _notEnoughResearchState;
    Ref<Slider> _timerSlider;
};

/// The hangar's second tab.
class TalentsView final : public Component {
public:
    // Must not grow or be reordered once in use: the view model keeps pointers to its elements and
    // the tutorial a reference to the first.
    std::vector<TalentItemView> _talentItems; ///< In the configuration's order.
    TalentInfoView _talentInfoView;
    Ref<Label> _currencyLabel, _resetPriceLabel;
    Ref<Button> _resetButton;
    Ref<GameObject> _activeResetTalentsState, _notEnoughResetTalentsState;
    Ref<ScrollView> _scrollRect;
    Ref<Button> _talentsButtonTab;
    Ref<Label> _talentTabTitle;

    static TalentsView& Build(GameObject& root, ThemedButton& tab, const TalentConfigsContainer& config);
};

} // namespace Talents

} // namespace QuorvexGames::Valdrune
