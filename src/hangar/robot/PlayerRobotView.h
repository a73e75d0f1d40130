#pragma once

#include "combat/Forward.h"
#include "combat/parts/RobotPartType.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

class MergeMenuView;

/// The player's robot outside battle: it walks on the merge screen and stands in the hangar.
class PlayerRobotView final : public Component {
public:
    Ref<PartBottom> Bottom; ///< None while it is cleaned up.
    Ref<PartTop> Top;
    std::vector<Ref<PartGun>> Guns;

    /// Its legs keep pace with that backdrop.
    explicit PlayerRobotView(MergeMenuView& backdrop);

    /// The parts take this object's layer.
    void Setup(PartBottom& bottom, PartTop& top, std::vector<Ref<PartGun>> guns);
    /// Gives the parts back to their pools.
    void CleanUp();
    void UpdateSkin(const ConfigSkin& skin);
    void SetWalking(bool isWalking) { _isWalking = isWalking; }

    /// Where the effects of a merge play; none for `None`.
    std::vector<Transform*> GetPartTransformsByPartType(RobotPartType partType) const;
    void PlayMergeFeedback(RobotPartType type);

private:
    void OnUpdate() override;

    Ref<MergeMenuView> _backdrop;
    std::vector<Tween> _mergeFeedbacks;
    bool _isWalking = false;
};

/// The part of the screen where a dropped part goes to the robot.
class RobotPartApplyArea final : public CanvasComponent {
public:
    /// With whether a part is now held over it.
    Event<bool> HoverChanged;

    bool IsPointerInside() const;
    /// Once a frame.
    void Track(bool isDragging);

private:
    bool _isHovered = false;
};

} // namespace QuorvexGames::Valdrune
