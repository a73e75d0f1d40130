/*
 * Adds experience to the player's total and then replays the gain on the track.
 * AddPlayerExperience stores the new total at once and keeps the old one in _previousExperience,
 * so it must run before StartLerpExperienceValue. LerpExperience moves the shown value from the
 * old total to the new, and items unlock as that value passes their targets. Passing a new target
 * also raises the saved level and reports it to analytics.
 */
#include "progression/battle_pass/BattlePassManager.h"

#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "engine/base/Time.h"
#include "match/modes/RobotRatingInfo.h"
#include "progression/battle_pass/BattlePassButton.h"
#include "progression/battle_pass/BattlePassFormatter.h"
#include "progression/battle_pass/BattlePassState.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using BattlePassFormatter::ExpPerStar;

int BattlePassManager::CalculateDMExp(const RobotRatingInfo& playerRating) {
    return playerRating._score * ExpPerStar;
}

void BattlePassManager::AddPlayerExperience(int experienceValue) {
    // The track needs at least two targets.
    const int first = TargetExperienceLevels[0], second = TargetExperienceLevels[1];
    _previousExperience = _dataManager->Experience;
    // The sum is made in 64 bits so that a large gain cannot overflow before it is clamped. The
    // lower bound lifts even a score of 0 to the first target.
    int total =
        int(std::clamp<std::int64_t>(std::int64_t(_previousExperience) + experienceValue, first, MaxExperience()));

    // However the first match went, it wins the first reward and no other: the tutorial shows that one.
    if (_previousExperience < first) {
        // With targets of 300 and 800, a first win of 1000 is cut to 700, one star short of the
        // second reward. The maximum keeps the first reward when the targets lie less than a star
        // apart.
        if (total >= second)
            total = std::max(first, second - ExpPerStar);
        _battlePassTutorial->Arm();
    }
    AddedExperience = std::max(total - _previousExperience, 0);
    _dataManager->Experience = total;
    if (AddedExperience > 0)
        _showMainMenuButtonTween = _showBattlePassTween = true;
}

void BattlePassManager::SetLerpExperienceValue(int value) {
    _lerpExperienceValue = value;
    // Items are updated before the event, so listeners see states that match the new value.
    TryToUnlockBattlePassItem();
    LerpExperienceValueChanged.Raise();
}

void BattlePassManager::StartLerpExperienceValue() {
    _lerp.Stop();
    _lerp = Run(LerpExperience());
    // Asks the replay instead of passing true: with a duration of 0 it waits for no frame and may
    // already be over.
    _battlePassButton->SetGlowState(_lerp.IsRunning());
}

void BattlePassManager::StopLerpExperienceValue() {
    _lerp.Stop();
    _battlePassButton->SetGlowState(false);
}

Task<> BattlePassManager::LerpExperience() {
    const int start = _previousExperience, target = _dataManager->Experience;
    const float duration = Config->_battlePassWindowProgressLerpTime;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // From 200 to 600 over 2 seconds, the value after 0.5 seconds is 300.
        SetLerpExperienceValue(start + int(elapsed / duration * float(target - start)));
        co_await NextFrame();
    }
    // The loop ends without showing the full value, so the target is set exactly here.
    SetLerpExperienceValue(target);
    _battlePassButton->SetGlowState(false);
}

// Items below their target are locked, and locked items at or above it are unlocked. Unlocked and
// Claimed items that stay above it are left alone, so a replay does not reopen a claimed reward.
void BattlePassManager::TryToUnlockBattlePassItem() {
    for (int i = 0; i < _state->Count(); ++i) {
        if (_lerpExperienceValue < TargetExperienceLevels[i]) {
            _state->Set(i, BattlePassItemState::Locked);
        } else if (_state->Get(i) == BattlePassItemState::Locked) {
            _state->Set(i, BattlePassItemState::Unlocked);
            if (i > _lastUnlockingItem)
                RaiseLevel(i);
            if (_guiManager->CurrentWindow() == WindowType::MergeScreen)
                FeelManager::Instance().Play(FeelEvent::BpHaptic);
            // At the last item there is no next target, and the index stays within the track.
            if (i + 1 < _state->Count())
                _currentTargetExperienceID = i + 1;
        }
    }
    UpdateBattlePassItemsStates();
}

// The level is the item's place on the track. Counting unlockings instead would count one twice when the game is closed
// while the screen replays a gain.
void BattlePassManager::RaiseLevel(int itemIndex) {
    _lastUnlockingItem = itemIndex;
    const int level = itemIndex + 1;
    const int savedLevel = _dataManager->Get<GameDataContainer>()->BattlePassLevel();
    Log::Info("{} {}", level, savedLevel);
    // The saved level only rises, so a level that is reached again in a replay is not sent to
    // analytics twice.
    if (savedLevel < level)
        SetupNewBattlePassLevel(level);
}

void BattlePassManager::SetupNewBattlePassLevel(int level) {
    _dataManager->Get<GameDataContainer>()->SetBattlePassLevel(level);
    AnalyticsEventsExtensions::SendBattlePassLevelEvent(Common::Analytics::AnalyticsManager::Instance(), level);
    Log::Info("New battlePass level: {};", level);
}

} // namespace QuorvexGames::Valdrune
