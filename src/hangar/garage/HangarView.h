#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Engine {
class Camera;
class ParticleSystem;
} // namespace QuorvexGames::Engine

namespace QuorvexGames::Valdrune {

class PlayerRobotView;

/// The garage in which the player's robot stands on a turntable, with a camera of its own.
class HangarView final : public Component {
public:
    Ref<Transform> _playerAnchor;

    /// With its rotator.
    static HangarView& Build(GameObject& root);

    void SetState(bool isShown) { GetObject().SetActive(isShown); }
    void SetupPlayer(PlayerRobotView& playerRobotView);
    void SetupEnvironment(const Template<>& environment);
    void ShowSkinEquipping();
    void SkinApplyVFX();

private:
    void OnCreate() override;
    void FitView();

    Ref<Camera> _camera;
    Ref<Transform> _environmentAnchor;
    Ref<GameObject> _currentEnvironment;
    Ref<ParticleSystem> _skinEquippingVFX, _skinApplyVFX;
};

/// Turns the turntable after a finger that went down on the robot.
class HangarViewRotator final : public Component {
public:
    void ConnectTrigger(PointerArea& eventTrigger);
    /// Back to the pose that it was built in.
    void Reset();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void StartRotation();

    Ref<Transform> _playerAnchor;
    float _xDeg = 0, _defaultXDeg = 0; ///< The yaw that it eases towards.
    Vec2 _lastPointer;
    bool _rotationInProgress = false;
};

/// Every model "hangars/NAME" as a template of that name, the skins' entry and the desk's offers; once, at the start.
void RegisterHangarTemplates();

} // namespace QuorvexGames::Valdrune
