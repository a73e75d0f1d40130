#pragma once

#include "combat/Forward.h"
#include "core/behaviours/MyBehaviour.h"

namespace QuorvexGames::Valdrune {

/// The ring on the ground that shows how far the player's robot reaches.
class AttackVisualization final : public MyBehaviour {
public:
    static AttackVisualization& Build(GameObject& root);

    void SetTransformToFollow(Transform& transform) { _transformToFollow = transform; }
    void SetRadii(float rangeAttackRadius);

private:
    void OnLateUpdate() override;

    Ref<LineRenderer> _rangeVisual;
    Ref<Transform> _transformToFollow;
};

} // namespace QuorvexGames::Valdrune
