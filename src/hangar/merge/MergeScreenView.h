#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class DragHint;
class RobotPartApplyArea;
class ThemedButton;
class UIManager;

/// The controls that lie over the merge screen's backdrop and desk.
class MergeScreenView final : public Window {
public:
    // Room for other features; hidden during the first-run tutorial.
    Ref<RectTransform> PassBarPlace;
    Ref<LayoutGroup> LeftOffers, RightOffers; ///< Columns of three offer buttons.

    Ref<GameObject> _buttonTapToEarn, _buttonTapToEarnAndApplyPart;
    Ref<RobotPartApplyArea> _playerViewEventTrigger;
    Ref<RectTransform> _earnMarkersArea;
    Ref<Transform> _downgradeInfoAnchor; ///< On the robot.

    Ref<GameObject> _lowerButtonsContainer;
    Ref<ThemedButton> _buttleButton, _buttonBuyPart, _buttonUpgradeIncome;
    Ref<Label> _battleButtonDescription;
    Ref<ThemedButton> _buttonMoneyOfferForPart, _buttonMoneyOfferForIncome;
    Ref<ThemedButton> _buttonAutoTap, _tapMultiplier;
    Ref<ThemedButton> _buttonDowngradeYes, _buttonDowngradeNo;

    Ref<Transform> BuyPartTutorialAnchor;
    Ref<DragHint> MergeHint, FitHint;

    MergeScreenView() : Window(WindowType::MergeScreen) {}

    /// With the tutorial's overlays and the question about a downgrade.
    static MergeScreenView& Build(UIManager& ui);

    bool IsTapArea(const GameObject& object) const {
        return _buttonTapToEarn == &object || _buttonTapToEarnAndApplyPart == &object;
    }
};

} // namespace QuorvexGames::Valdrune
