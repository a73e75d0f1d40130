#pragma once

#include "combat/Forward.h"
#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"
#include "data/GameEnums.h"
#include "engine/render/camera/FollowCamera.h"

namespace QuorvexGames::Valdrune {

/// Keeps the follow camera beside it at one height.
class CustomLockCameraY final : public Component, public FollowCamera::Extension {
public:
    float m_YPosition = 10;

    Vec3 AdjustPosition(Vec3 position) override { return {position.x, m_YPosition, position.z}; }
};

/// The main camera, and the two follow cameras that steer it in battle. Whoever starts a battle shows the object of
/// one.
class CameraManager final : public SceneSingleton<CameraManager>, public ISubscriber {
public:
    Ref<Camera> _cameraMain;
    Ref<FollowCamera> _virtualCameraDeathMatch;
    Ref<FollowCamera> _virtualCameraTeamDeathMatch;
    int _maxNumOfCalibrationTries = 999999;

    static CameraManager& Build(GameObject& root);

    void Reaction(Message message, const Parameters& parameters) override;
    /// The collider, which may be disabled, spans the ground that is fought on. The view shows little beyond it.
    void SetConfineCollider(const Collider* collider);
    void SetTarget(Transform* target);
    FollowCamera& GetCameraByGameMode(GameMode mode) const;

    /// For laying out scenes: backs the main camera off until it sees every marker.
    void CalibrateView(const std::vector<Transform*>& markers) const;

private:
    void OnCreated() override;
    void OnUpdate() override;
    std::array<FollowCamera*, 2> FollowCameras() const;
};

} // namespace QuorvexGames::Valdrune
