#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// Keeps its object at a target's position, plus an offset in world axes.
class CopyPosition final : public Component {
public:
    bool _useLateFrameStep = false;

    /// Goes there at once. Without a target it stays where it is.
    void SetTarget(Transform* target, Vec3 offset = {}) {
        _target = target;
        _offset = offset;
        FollowIf(true);
    }

private:
    void OnUpdate() override { FollowIf(!_useLateFrameStep); }
    void OnLateUpdate() override { FollowIf(_useLateFrameStep); }
    void FollowIf(bool isDue) {
        if (isDue && _target)
            GetTransform().SetPosition(_target->Position() + _offset);
    }

    Ref<Transform> _target;
    Vec3 _offset;
};

} // namespace QuorvexGames::Valdrune
