/*
 * Keeps a list of the targets a robot can see and announces the best one when it changes. Trigger
 * callbacks add and drop targets, while OnUpdate clears out absent ones and scores the rest. A
 * listed target carries a Destroyed subscription, which Remove and Reset take back.
 */
#include "combat/detection/DetectArea.h"

#include "combat/robot/Robot.h"
#include "core/util/PriorityExtension.h"
#include "engine/base/Profiler.h"

namespace QuorvexGames::Valdrune {

void DetectArea::SetOwner(Robot& robot) {
    _owner = robot;
    Reset();
}

void DetectArea::Reset() {
    for (const Ref<ITarget>& target : std::exchange(_targets, {}))
        if (target)
            target->Damageable().Destroyed.Unsubscribe(this);
    SetMainTarget(nullptr);
}

void DetectArea::OnTriggerStay(Collider& other) {
    ITarget* target = _owner && &other.Root() != &_owner->GetObject() ? ITarget::Of(other) : nullptr;
    if (!target)
        return;
    // Checked on every stay, so a target that slips into cover is dropped while still inside the
    // volume.
    if (!Sees(*target))
        return Remove(*target);
    // Enter and stay both come here, so this test prevents double entries and double
    // subscriptions.
    if (std::ranges::none_of(_targets, [&](const Ref<ITarget>& known) { return known == target; })) {
        _targets.emplace_back(target);
        target->Damageable().Destroyed.Subscribe(this, [this, target] { Remove(*target); });
    }
}

void DetectArea::OnTriggerExit(Collider& other) {
    if (ITarget* target = ITarget::Of(other))
        Remove(*target);
}

bool DetectArea::Sees(ITarget& target) const {
    if (!CanTarget(*_owner, &target) || target.Damageable().IsDead)
        return false;
    const auto* robot = dynamic_cast<const Robot*>(&target);
    return !robot || !robot->_currentCoverArea || robot->_currentCoverArea == _owner->_currentCoverArea ||
           robot->_shotRecently;
}

void DetectArea::Remove(ITarget& target) {
    // Callers also pass targets that were never listed, such as a teammate leaving the volume.
    if (std::erase(_targets, &target) == 0)
        return;
    target.Damageable().Destroyed.Unsubscribe(this);
    if (_mainTarget == &target)
        SetMainTarget(nullptr);
}

void DetectArea::OnUpdate() {
    PROFILE_SCOPE("DetectArea.FindTarget");
    std::erase_if(_targets, [](const Ref<ITarget>& target) { return !target; });
    // Remove erases from the list, so going backwards shifts only entries that were already
    // checked.
    for (std::size_t i = _targets.size(); i-- > 0;)
        if (!_targets[i]->Damageable().IsPresent())
            Remove(*_targets[i]);
    SetMainTarget(
        PriorityExtension::GetPriorityElement(_targets, [this](const auto& target) { return Score(*target); }));
}

float DetectArea::Score(ITarget& target) const {
    if (target.TargetTeam() == ITarget::NeutralTeam)
        return -std::numeric_limits<float>::infinity();
    const IDamageable& other = target.Damageable();
    const float sqrDistance = SqrDistance(other.Position(), _owner->Position());
    if (!_owner->IsPlayerRobot)
        return -sqrDistance;
    // A target at half health and squared distance 20.25 scores 0.5 + 0 by default, and loses to
    // one at full health right beside the player, with 0 + 1.
    return (1 - other.CurrentHp() / other.MaxHp) + (1 - sqrDistance / _squareDetectThreshold);
}

void DetectArea::SetMainTarget(Ref<ITarget> target) {
    // Compares the old target with the new, so listeners hear only of changes.
    if (std::exchange(_mainTarget, target) != target)
        MainTargetSet.Raise(target.Get());
}

} // namespace QuorvexGames::Valdrune
