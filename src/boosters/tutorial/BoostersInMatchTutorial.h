#pragma once

#include "boosters/views/SlotView.h"
#include "data/GameEnums.h"
#include "ui/tutorial/TutorialElements.h"

namespace QuorvexGames::Valdrune {
class BoostersService;
class Robot;
class TutorialDataContainer;
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::Boosters {

/// Points at a booster's button a while into a match, until the player has used any booster once. It lives for one
/// match.
class BoostersInMatchTutorial final : public Object, public ITutorialState {
public:
    /// `delay` is in seconds of game time.
    BoostersInMatchTutorial(BoostersService& service, TutorialDataContainer& progress, SlotView& targetSlot,
                            float delay);

    /// While the hint shows.
    bool IsActive() const override { return _isActive; }
    void Enter() override;

private:
    static constexpr const char* EventName = "first_booster_use";

    void ShowMarker();
    void OnBoosterUsed(Robot& robot, BoosterType type);

    BoostersService& _boostersService;
    TutorialDataContainer& _progress;
    Ref<SlotView> _targetBoosterSlot;
    float _delayBeforeTutorial;
    TaskHandle _pendingHint;
    bool _isActive = false;
};

} // namespace QuorvexGames::Valdrune::Boosters
