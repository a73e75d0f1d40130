/*
 * Shows the tutorial hand at the buy-part anchor while the merge screen is open and the cash
 * covers the part's price. Cash changes and window changes both lead to Enter, which shows the
 * hand only if the flags allow it. Finish ends this for good, after a purchase or a claimed
 * booster or skin, and drops the four subscriptions that the constructor made.
 */
#include "hangar/tutorial/BuyPartTutorialState.h"

#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/merge/MergeScreenView.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "ui/tutorial/TutorialDataContainer.h"

namespace QuorvexGames::Valdrune {

BuyPartTutorialState::BuyPartTutorialState(MergeManager& mergeManager, DataManager& dataManager, UIManager& uiManager)
    : _mergeManager(mergeManager),
      _dataManager(dataManager),
      _uiManager(uiManager),
      _isCompletedTutorialSteps(dataManager.Get<TutorialDataContainer>()->BuyPartStep() >=
                                BuyPartTutorialStep::Finish) {
    // A finished tutorial subscribes to nothing, so no event reaches its handlers.
    if (_isCompletedTutorialSteps)
        return;
    mergeManager.OnBuyPart.Subscribe(this, &BuyPartTutorialState::Finish);
    dataManager.GetTreasury().Changed.Subscribe(this, &BuyPartTutorialState::UpdateState);
    uiManager.CurrentWindowChanged.Subscribe(this, &BuyPartTutorialState::ProcessTutorialActiveStatus);
    BattlePassManager::Instance().RewardClaimed.Subscribe(this, &BuyPartTutorialState::ProcessBattlePassRewardClaimed);
}

void BuyPartTutorialState::Enter() {
    if (_isCompletedTutorialSteps || !_isEnoughMoney)
        return;
    _isActive = true;
    _uiManager->ShowTutorialHand(*_mergeManager->Screen->BuyPartTutorialAnchor);
}

// There is one hand, which is left alone while another tutorial has it.
void BuyPartTutorialState::UpdateState(MoneyType type, const BigInteger& balance) {
    if (type != MoneyType::Cash)
        return;
    // The flag is updated before the check below, so it stays current while another tutorial runs.
    // With a price of 50, a fall from 60 to 40 gives true before and false now, and the hand is
    // hidden.
    const bool hadEnough = std::exchange(_isEnoughMoney, balance >= _mergeManager->GetCurrentPartPrice());
    if (_mergeManager->IsTutorialInProgress())
        return;
    if (hadEnough && !_isEnoughMoney)
        _uiManager->HideTutorialHand();
    else if (_uiManager->CurrentWindow() == WindowType::MergeScreen)
        Enter();
}

void BuyPartTutorialState::ProcessTutorialActiveStatus(WindowType window) {
    // The check waits a frame, so a tutorial that starts in the meantime is taken into account.
    Run(After(NextFrame(), [this, window] {
        if (_mergeManager->IsTutorialInProgress())
            return;
        if (window == WindowType::MergeScreen)
            Enter();
        else
            _uiManager->HideTutorialHand();
    }));
}

void BuyPartTutorialState::ProcessBattlePassRewardClaimed(std::span<const Reward> rewards) {
    if (std::ranges::any_of(rewards, [](const Reward& reward) {
            return reward._rewardType == RewardType::Booster || reward._rewardType == RewardType::Skin;
        }))
        Finish();
}

void BuyPartTutorialState::Finish() {
    _isCompletedTutorialSteps = true;
    _isActive = false;
    _uiManager->HideTutorialHand();
    // The constructor reads this step, so a later instance stays idle.
    _dataManager.Get<TutorialDataContainer>()->SetBuyPartStep(BuyPartTutorialStep::Finish);
    // Stops a check still waiting for its frame, which could otherwise hide a hand that something
    // else shows by then.
    StopTasks();
    _mergeManager->OnBuyPart.Unsubscribe(this);
    _dataManager.GetTreasury().Changed.Unsubscribe(this);
    _uiManager->CurrentWindowChanged.Unsubscribe(this);
    BattlePassManager::Instance().RewardClaimed.Unsubscribe(this);
}

} // namespace QuorvexGames::Valdrune
