/*
 * Shows a hint on a booster slot after a delay, and finishes the tutorial step when the player's
 * robot uses a booster. Enter starts both the wait and the listening, and whichever comes first
 * decides whether the marker appears at all.
 */
#include "boosters/tutorial/BoostersInMatchTutorial.h"

#include "boosters/BoostersService.h"
#include "combat/robot/Robot.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/TutorialAnalyticsExtensions.h"
#include "ui/tutorial/TutorialDataContainer.h"

namespace QuorvexGames::Valdrune::Boosters {

BoostersInMatchTutorial::BoostersInMatchTutorial(BoostersService& service, TutorialDataContainer& progress,
                                                 SlotView& targetSlot, float delay)
    : _boostersService(service), _progress(progress), _targetBoosterSlot(targetSlot), _delayBeforeTutorial(delay) {
    targetSlot.Release();
}

void BoostersInMatchTutorial::Enter() {
    // Listening starts before the delay is over, so a player who needs no hint finishes the step
    // without seeing it.
    _boostersService.BoosterUsed.Subscribe(this, &BoostersInMatchTutorial::OnBoosterUsed);
    _pendingHint = Run(After(Delay(_delayBeforeTutorial), [this] { ShowMarker(); }));
}

void BoostersInMatchTutorial::ShowMarker() {
    _targetBoosterSlot->ShowTutorialInfo();
    _isActive = true;
}

void BoostersInMatchTutorial::OnBoosterUsed(Robot& robot, BoosterType) {
    if (!robot.IsPlayerRobot)
        return;
    // From here on further boosters are ignored, so the step and its event are sent once per
    // Enter.
    _boostersService.BoosterUsed.Unsubscribe(this);
    // Otherwise the marker could still appear after the step is finished.
    _pendingHint.Stop();
    _progress.SetBoostersInMatchStep(BoostersInMatchTutorialStep::Finish);
    // The marker is hidden only if it was shown.
    if (std::exchange(_isActive, false))
        _targetBoosterSlot->HideMarker();
    TutorialAnalyticsExtensions::SendTutorialEvent(Common::Analytics::AnalyticsManager::Instance(), -1, EventName,
                                                   TutorialType::Booster);
}

} // namespace QuorvexGames::Valdrune::Boosters
