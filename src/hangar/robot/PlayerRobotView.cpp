/*
 * Holds the parts of the player's robot between Setup and CleanUp, dresses them in a skin, gives
 * the spots for merge effects and drives the legs each frame. An empty Bottom means that no robot
 * is fitted: UpdateSkin and OnUpdate test it alone, so Bottom and Top have to be set and cleared
 * together. A separate drop area tells listeners when a dragged part enters or leaves it.
 */
#include "hangar/robot/PlayerRobotView.h"

#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartGun.h"
#include "combat/parts/PartTop.h"
#include "engine/input/Input.h"
#include "hangar/backdrop/MergeMenuView.h"

namespace QuorvexGames::Valdrune {

PlayerRobotView::PlayerRobotView(MergeMenuView& backdrop) : _backdrop(backdrop) {}

void PlayerRobotView::Setup(PartBottom& bottom, PartTop& top, std::vector<Ref<PartGun>> guns) {
    Bottom = bottom;
    Top = top;
    Guns = std::move(guns);
    // Only the bottom is attached and given the layer here; the top and the guns follow if they
    // already hang beneath it.
    bottom.GetTransform().SetParent(&GetTransform(), Keep::Local);
    bottom.GetTransform().ResetLocal();
    bottom.GetObject().SetLayerRecursively(GetObject().Layer());
}

void PlayerRobotView::CleanUp() {
    // Punches are completed before the parts go, so that none returns to its pool in mid-scale.
    // Each member is emptied before its part is released, so a second call finds nothing to
    // release.
    for (const Tween& feedback : std::exchange(_mergeFeedbacks, {}))
        feedback.Complete();
    for (const auto& gun : std::exchange(Guns, {}))
        gun->Release();
    if (Top)
        std::exchange(Top, nullptr)->Release();
    if (Bottom)
        std::exchange(Bottom, nullptr)->Release();
}

void PlayerRobotView::UpdateSkin(const ConfigSkin& skin) {
    if (!Bottom)
        return;
    Bottom->SetSkin(skin);
    Top->SetSkin(skin);
    for (const auto& gun : Guns)
        gun->SetSkin(skin);
}

std::vector<Transform*> PlayerRobotView::GetPartTransformsByPartType(RobotPartType partType) const {
    std::vector<Transform*> places;
    switch (partType) {
    case RobotPartType::None: return places;
    case RobotPartType::Bottom: return {&Ref(Bottom->GetObject().FindChild("Pelvis"))->GetTransform()};
    case RobotPartType::Top: return {&*Top->_anchorDamage};
    case RobotPartType::Guns:
        for (const auto& gun : Guns)
            places.push_back(&gun->ShootAnchor());
        return places;
    }
    throw std::out_of_range("partType");
}

void PlayerRobotView::PlayMergeFeedback(RobotPartType type) {
    // The tweens are kept so that CleanUp can finish them.
    const auto pop = [this](const Component& part, float amount) {
        _mergeFeedbacks.push_back(Tweens::PunchScale(part.GetTransform(), Vec3(amount), 0.55f));
    };
    if (type == RobotPartType::Bottom)
        pop(*Bottom, 0.2f);
    else if (type == RobotPartType::Top)
        pop(*Top, 0.3f);
    else if (type == RobotPartType::Guns)
        for (const auto& gun : Guns)
            pop(*gun, 0.6f);
}

void PlayerRobotView::OnUpdate() {
    if (!Bottom)
        return;
    Bottom->SetMoving(_isWalking);
    Bottom->EnableAdditionalAnimators(_isWalking);
    // The ratio fits the steps to the ground: a backdrop speed of 3 with a synced speed of 1.5
    // passes 2.
    Bottom->SetMovementSpeed(_backdrop->CurrentEnvironmentSpeed / Bottom->Config()._movementSpeedSyncedToAnimation);
}

bool RobotPartApplyArea::IsPointerInside() const {
    return GetRect().ContainsScreenPoint(Input::PointerPosition());
}

void RobotPartApplyArea::Track(bool isDragging) {
    const bool isHovered = isDragging && IsPointerInside();
    // Raises the event on a change alone; ending a drag over the area counts as leaving it.
    if (std::exchange(_isHovered, isHovered) != isHovered)
        HoverChanged.Raise(isHovered);
}

} // namespace QuorvexGames::Valdrune
