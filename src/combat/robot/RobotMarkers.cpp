/*
 * Looks after what is shown around a robot: battery count, pickup effects, frag markers, booster
 * objects and labels. Most methods simply switch or play something that Build has prepared; Reveal
 * also runs a timer that ends the exposure after a shot.
 */
#include "combat/robot/Robot.h"

#include "data/config/ConfigReferences.h"
#include "engine/base/Profiler.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/render/effects/ParticleSystem.h"
#include "match/team/ConfigTeamDeathMatch.h"
#include "match/team/TeamMatchConfigManager.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

// Needs the anchor that Build assigns, so it must not run before that.
void Robot::OnCreate() {
    _invisibleStatusMarker =
        ConfigReferences::Instance()._invisibilityMarkerTemplate.Instantiate(&*_anchorInvisibleStatus);
}

void Robot::SetNumberOfBatteries(int number) {
    _numberOfBatteries = number;
    NumberOfBatteriesChanged.Raise(number);
}

void Robot::BatteryUp() {
    if (IsDead)
        return;
    ShowBatteryPickUpVFX();
    SetNumberOfBatteries(_numberOfBatteries + 1);
}

void Robot::ShowGemVFX() {
    _gemVFX->Play();
}

void Robot::ShowBatteryPickUpVFX() {
    _batteryPickUpVFX->Play();
}

// Called at touchdown, while the squash is still to play, and not at the end of the clip.
void Robot::SpawnAnimationEnd() {
    FeelManager::Instance().Play(FeelEvent::RobotDestroyed, Position(), 1.0f);
}

void Robot::AddFragMarker() {
    GameObject& marker = ConfigReferences::Instance()._fragMarkerTemplate.Instantiate(&*_anchorFragMarker);
    // They overlap more and more, so that the row never outgrows its place.
    const float width = RectTransform::Of(marker).Size().x;
    const float room = RectTransform::Of(*_anchorFragMarker).Size().x;
    // The new marker is already among the children, so the divisor is at least 1. With markers 32
    // wide in a room of 190, the pitch stays at 25.6 up to seven markers; the eighth brings it to
    // 23.75 and the spacing to -8.25.
    const float pitch = std::min(0.8f * width, room / float(_anchorFragMarker->Children().size()));
    _anchorFragMarker->GetObject().RequireComponent<LayoutGroup>().Spacing = pitch - width;
}

void Robot::ReleaseFragMarkers() {
    // Walks a copy, because detaching a marker changes the list of children. Detaching also takes
    // it out of the count that AddFragMarker uses.
    for (Transform* marker : std::vector(_anchorFragMarker->Children())) {
        marker->SetParent(nullptr);
        marker->GetObject().Destroy();
    }
}

void Robot::SetBoosterEntitiesActiveStatus(bool isActive) {
    PROFILE_SCOPE("Robot.SetBoosterEntitiesActiveStatus");
    // A booster object may be gone by now, so empty references are skipped.
    for (const Ref<GameObject>& entity : _boosterEntities)
        if (entity)
            entity->SetActive(isActive);
}

void Robot::SetInfoVisibilityState(bool isVisible) {
    _anchorNickname->GetObject().SetActive(isVisible);
    _anchorHealthBar->GetObject().SetActive(isVisible);
}

void Robot::SetInvisibleStatusMarker(bool isShown) {
    _invisibleStatusMarker->SetActive(isShown);
}

void Robot::Reveal() {
    const ConfigTeamDeathMatch* rules = TeamMatchConfigManager::Instance().CurrentConfig;
    if (!rules || !rules->_disableInvisibilityOnShot)
        return;
    _shotRecently = true;
    // Each shot restarts the wait: with a delay of 3 seconds, shots at 0 and 2 keep the robot
    // revealed until 5.
    _pendingRevealReset.Stop();
    _pendingRevealReset = ExecuteWithDelay([this] { _shotRecently = false; }, rules->_resetInvisibilityAfterShot);
}

} // namespace QuorvexGames::Valdrune
