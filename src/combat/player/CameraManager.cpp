/*
 * Builds the main camera and two follow cameras that output to it, which differ in their distance
 * from the target. Target, confiner and field of view are written to both, so either can be shown
 * at any time with its settings in place. Messages drive the rest: the return home hides both, and
 * the start of a game confines them to the current arena. Calibration stands apart and moves only
 * the main camera.
 */
#include "combat/player/CameraManager.h"

#include "combat/GameLayers.h"
#include "core/bus/EventManager.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"

namespace QuorvexGames::Valdrune {
namespace {

constexpr float Pitch = 55;
constexpr float FieldOfView = 40; ///< Degrees, on a screen of the reference shape.
constexpr float ReferenceAspect = 9.0f / 16;
/// How near the middle of the view may come to the arena's edges. The ground is foreshortened, so it differs by side.
constexpr Vec3 SouthWestMargin{26, 0, 52};
constexpr Vec3 NorthEastMargin{26, 0, 62};

// The camera is set back along its own line of sight, which keeps the target in the middle of the
// view. At a pitch of 55 and a distance of 205 that is about 168 up and 118 back. The lock then
// holds that height, whatever the target's own height is.
FollowCamera& AddFollowCamera(GameObject& parent, const char* name, Camera& output, float distance) {
    GameObject& object = parent.CreateChild(name);
    object.SetActive(false);
    object.GetTransform().SetEuler({Pitch, 0, 0});

    auto& camera = object.AddComponent<FollowCamera>();
    camera.Output = output;
    camera.Priority = 10;
    camera.FieldOfView = FieldOfView;
    camera.Offset = object.GetTransform().Forward() * -distance;
    camera.Damping = Vec3(0.7f);
    object.AddComponent<CustomLockCameraY>().m_YPosition = camera.Offset.y;
    return camera;
}

} // namespace

CameraManager& CameraManager::Build(GameObject& root) {
    GameObject& main = root.CreateChild("Main Camera");
    main.Tag = Camera::MainTag;
    auto& camera = main.AddComponent<Camera>();
    camera.CullingMask = GameLayers::World;
    camera.ReachesSides = true;
    camera.Near = 5;
    camera.ShadowDistance = 330;

    auto& manager = root.AddComponent<CameraManager>();
    manager._cameraMain = camera;
    manager._virtualCameraDeathMatch = AddFollowCamera(root, "DeathMatch Camera", camera, 205);
    manager._virtualCameraTeamDeathMatch = AddFollowCamera(root, "TeamDeathMatch Camera", camera, 220);
    return manager;
}

void CameraManager::OnCreated() {
    EventManager::Instance().AddSubscriber(this);
}

std::array<FollowCamera*, 2> CameraManager::FollowCameras() const {
    return {&*_virtualCameraDeathMatch, &*_virtualCameraTeamDeathMatch};
}

void CameraManager::OnUpdate() {
    // A taller screen sees further ahead, and no less to the sides; a wide window sees more of the sides alone.
    const float stretch = std::max(ReferenceAspect / _cameraMain->ScreenAspect(), 1.0f);
    // The visible extent grows with the tangent of half the angle, not with the angle itself. On a
    // 9:18 screen the stretch is 0.5625 / 0.5 = 1.125, so 40 degrees become about 44.5 and the
    // width seen stays the same.
    for (FollowCamera* camera : FollowCameras())
        camera->FieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(FieldOfView / 2)) * stretch));
}

void CameraManager::Reaction(Message message, const Parameters&) {
    if (message == Message::Home) {
        for (FollowCamera* camera : FollowCameras())
            camera->GetObject().SetActive(false);
    } else if (message == Message::GameStart) {
        const Arena* arena = LevelManager::Instance().Arena.Get();
        SetConfineCollider(arena ? arena->_cameraConfineCollider.Get() : nullptr);
    }
}

// Each camera needs limits of its own, since their offsets differ. A null collider leaves both
// unconfined.
void CameraManager::SetConfineCollider(const Collider* collider) {
    for (FollowCamera* camera : FollowCameras()) {
        camera->Confiner.reset();
        if (!collider)
            continue;
        const Bounds ground = collider->WorldBounds();
        const Vec3 middle = Flat(ground.Center());
        // The limits apply to the camera's position, hence the offset. Clamping to the middle
        // keeps the lower limit from passing the upper one on small ground: with x from -20 to 20,
        // the margin of 26 would give 6 and -6, and both become 0.
        camera->Confiner = {glm::min(Flat(ground.Min) + SouthWestMargin, middle) + camera->Offset,
                            glm::max(Flat(ground.Max) - NorthEastMargin, middle) + camera->Offset};
    }
}

void CameraManager::SetTarget(Transform* target) {
    for (FollowCamera* camera : FollowCameras())
        camera->Target = target;
}

FollowCamera& CameraManager::GetCameraByGameMode(GameMode mode) const {
    // Any mode other than `DeathMatch` gets the team camera.
    return mode == GameMode::DeathMatch ? *_virtualCameraDeathMatch : *_virtualCameraTeamDeathMatch;
}

void CameraManager::CalibrateView(const std::vector<Transform*>& markers) const {
    Camera& camera = *_cameraMain;
    Transform& eye = camera.GetTransform();
    camera.GetObject().SetActive(true);
    // Starts from too close a view, so that backing off ends at about the tightest one that fits.
    // Without this, a camera that already sees everything would stay too far away.
    if (camera.Orthographic)
        camera.OrthographicSize = 1;
    else
        eye.SetPosition(eye.Position() + eye.Forward() * 100.0f);

    const auto sees = [&](const Transform& marker) {
        const Vec3 point = camera.WorldToViewportPoint(marker.Position());
        // A point behind the camera can still project into the 0 to 1 square, so its depth is
        // tested too.
        return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z >= 0;
    };
    // Counts the steps for all markers together. Backing off along the line of sight keeps earlier
    // markers in view, so one pass over them is enough.
    int tries = 0;
    for (const Transform* marker : markers) {
        while (!sees(*marker)) {
            if (camera.Orthographic)
                camera.OrthographicSize += 0.01f;
            else
                eye.SetPosition(eye.Position() - eye.Forward() * 0.1f);
            if (++tries > _maxNumOfCalibrationTries) {
                Log::Error("Camera wasn't calibrated, took too many tries ({}). Check current location setup.", tries);
                break;
            }
        }
    }
}

} // namespace QuorvexGames::Valdrune
