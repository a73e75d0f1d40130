#pragma once

#include "core/behaviours/MyBehaviour.h"

// Components that keep their object turned or placed by something else.
namespace QuorvexGames::Valdrune {

class CopyRotation final : public Component {
public:
    Ref<Transform> _target;
    bool _useLateFrameStep = false;

private:
    void OnUpdate() override { FollowIf(!_useLateFrameStep); }
    void OnLateUpdate() override { FollowIf(_useLateFrameStep); }
    void FollowIf(bool isDue);
};

/// Holds the parts of its object's pose that have a value. Rotations are Euler angles.
class FixedTransform final : public MyBehaviour {
public:
    bool _useLateFrameStep = true;
    std::optional<Vec3> globalPosition, localPosition, globalRotation, localRotation, scale;

private:
    void OnUpdate() override { FixIf(!_useLateFrameStep); }
    void OnLateUpdate() override { FixIf(_useLateFrameStep); }
    void FixIf(bool isDue);
};

class LookAt final : public MyBehaviour {
public:
    Ref<Transform> target;

private:
    void OnLateUpdate() override;
};

/// Points at the main camera, or with `_flip` away from it.
class LookAtCamera final : public Component {
public:
    bool _flip = false;

private:
    void OnUpdate() override;
};

/// Points away from the main camera, which shows a flat picture the right way round.
class Billboard final : public MyBehaviour {
    void OnLateUpdate() override;
};

/// Keeps the rotation it was created with, but relative to the main camera.
class BillboardSpriteRenderer final : public Component {
    void OnCreate() override { originalRotation = GetTransform().Rotation(); }
    void OnUpdate() override;

    Quat originalRotation;
};

/// On a screen canvas: stays over the place where the main camera shows a target, or without one a point.
class WorldSpaceToUISpace final : public Component {
public:
    Ref<GameObject> target;
    Vec3 targetPosition;

private:
    void OnLateUpdate() override;
};

} // namespace QuorvexGames::Valdrune
