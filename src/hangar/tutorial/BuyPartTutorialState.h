/*
 * Declares a tutorial state that is driven by events and keeps the rules for showing its hand in
 * three flags.
 */
#pragma once

#include "data/rewards/Reward.h"
#include "ui/tutorial/TutorialElements.h"

namespace QuorvexGames::Valdrune {

class DataManager;
class MergeManager;

/// Points at the buy-part button whenever the cash is there, until the first purchase.
class BuyPartTutorialState final : public Object, public ITutorialState {
public:
    BuyPartTutorialState(MergeManager& mergeManager, DataManager& dataManager, UIManager& uiManager);

    bool IsActive() const override { return _isActive; }
    void Enter() override;

private:
    void UpdateState(MoneyType type, const BigInteger& balance);
    void ProcessTutorialActiveStatus(WindowType window);
    void ProcessBattlePassRewardClaimed(std::span<const Reward> rewards);
    void Finish();

    Ref<MergeManager> _mergeManager;
    DataManager& _dataManager;
    Ref<UIManager> _uiManager;
    bool _isCompletedTutorialSteps;
    // False until a change of cash is reported, so Enter does nothing before that.
    bool _isEnoughMoney = false;
    // Set when Enter shows the hand and cleared by Finish; hiding the hand elsewhere does not
    // change it.
    bool _isActive = false;
};

} // namespace QuorvexGames::Valdrune
