/*
 * Builds and runs the scrolling scenery of the merge screen. Build makes the camera, its two
 * followers, the haze and the speed lines; Init brings in a region's look and fills two belts of
 * models, the way and the skyline, which OnUpdate moves by speed times frame time. SpeedUp
 * switches the camera, belt speeds, particles and leg animation together, and a delayed call
 * switches them back. While the view is enabled, the battle's main camera is off.
 */
#include "hangar/backdrop/MergeMenuView.h"

#include "combat/GameLayers.h"
#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/PartBottom.h"
#include "combat/player/CameraManager.h"
#include "data/config/MergeScreenConfigs.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/model/Model.h"
#include "hangar/backdrop/MergeMenuMap.h"
#include "hangar/merge/MergeDeskView.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

namespace {

// Not of unit length on purpose of the belts' sums: they measure distance along z, so a distance
// of 1 must move a piece by 1 in z, here with 1 in -x as well.
constexpr Vec3 BackgroundMovementDirection{-1, 0, 1};
constexpr float CameraYaw = 48, CameraPitch = 8.4f;

} // namespace

MergeMenuView& MergeMenuView::Build(GameObject& root) {
    auto& view = root.AddComponent<MergeMenuView>();
    const auto stand = [&root](const char* name, Vec3 offset) -> GameObject& {
        GameObject& object = root.CreateChild(name);
        // The offset is turned by the yaw alone, so its z runs along the camera's heading while
        // its y stays a plain height. The pitch only tilts the view.
        object.GetTransform().SetLocalPosition(AngleAxis(CameraYaw, Axis::Up) * offset);
        object.GetTransform().SetLocalEuler({CameraPitch, CameraYaw, 0});
        return object;
    };
    constexpr Vec3 Usual{-3.5f, 14.5f, -42}, Hurried{-3.7f, 15, -44.5f};

    GameObject& eye = stand("Camera", Usual);
    eye.Tag = Camera::MainTag;
    auto& camera = eye.AddComponent<Camera>();
    camera.CullingMask = GameLayers::World;
    camera.ReachesSides = true;
    camera.Near = 10;
    camera.Far = 400;
    camera.ShadowDistance = 80;
    view._camera = camera;

    const auto follow = [&](const char* name, Vec3 offset, int priority) -> FollowCamera& {
        auto& follower = stand(name, offset).AddComponent<FollowCamera>();
        follower.Output = camera;
        follower.Priority = priority;
        follower.BlendSeconds = 0.6f;
        return follower;
    };
    view._virtualCamera = follow("Walking Camera", Usual, 0);
    view._speedUpVirtualCamera = follow("Running Camera", Hurried, 1);
    // Only this follower is switched on and off; the walking one stays active at the lower
    // priority.
    view._speedUpVirtualCamera->GetObject().SetActive(false);

    view._haze = stand("Haze", {0, 40, 250}).AddComponent<SpriteRenderer>();
    // Replaces the tilt that stand gave it: the haze stays upright, and the half roll turns its
    // image upside down.
    view._haze->GetTransform().SetLocalEuler({0, CameraYaw, 180});
    view._haze->Image = Theme::FadeShape().ToTexture();
    view._haze->Size = {640, 130}; // Across the whole stage of a 16:9 window.
    view._animeVFX = root.CreateChild("SpeedLines").AddComponent<ParticleSystem>("speed_lines");
    return view;
}

void MergeMenuView::OnCreate() {
    Display::Instance().Resized.Subscribe(this, &MergeMenuView::FitView);
    // The event reports later changes only, so the first fit is made here.
    FitView();
}

// The view reaches down to the desk, and is as wide on every screen; a wide window shows more to the sides.
void MergeMenuView::FitView() {
    constexpr float CanvasWidth = 1080;
    const Vec2 screen = Display::ScreenSize();
    // The desk's height is in units of a canvas 1080 wide, and the viewport wants a share of the
    // screen's height. On a screen of 1080 by 1920, a desk of 540 units would cover 540 / 1920,
    // about 0.28.
    _camera->Viewport = {{0, MergeDeskView::CoveredHeight / CanvasWidth * screen.x / screen.y}, {1, 1}};
    // Dividing the fixed half width by the aspect gives the half height, whose arctangent is half
    // the vertical angle. An aspect of 0.5 gives 0.614 and so about 63 degrees. The followers get
    // the same angle as the camera they drive.
    _camera->FieldOfView = _virtualCamera->FieldOfView = _speedUpVirtualCamera->FieldOfView =
        2 * glm::degrees(std::atan(HalfWidth / _camera->ScreenAspect()));
}

void MergeMenuView::OnEnable() {
    CameraManager::Instance()._cameraMain->SetEnabled(false);
    // Sets the walking speeds before the first update and clears a hurry left from the last
    // showing.
    SpeedUp(false);
}

void MergeMenuView::OnDisable() {
    // Both are checked because the manager or its camera may be gone before this view.
    if (const CameraManager* cameras = CameraManager::TryInstance(); cameras && cameras->_cameraMain)
        cameras->_cameraMain->SetEnabled(true);
}

void MergeMenuView::Init(const Template<MergeMenuMap>& map) {
    if (_mergeMenuMap)
        _mergeMenuMap->GetObject().Destroy();
    _mergeMenuMap = map.Instantiate(&GetTransform());

    const BackdropLook& look = _mergeMenuMap->Look;
    _camera->Background = look.Sky;
    _camera->OwnLighting = Lighting{.SunEuler = {42, 28, 0},
                                    .Sun = look.Sun,
                                    .Sky = look.Fill,
                                    .Fog = look.Haze.WithAlpha(0.42f),
                                    .FogStart = 50,
                                    .FogEnd = 200};
    _haze->Tint = look.Haze;

    const MergeMenuViewConfig& config = MergeMenuViewConfig::Instance();
    // Assigning a whole new belt also empties its list of pieces, which Fill counts on. The way
    // leaves past a z border, and the skyline, which moves sideways too, past an x border.
    _environments = {.Piece = look.Environment.Name,
                     .SpawnPosition = config.EnvironmentSpawnPosition,
                     .Direction = Axis::Forward,
                     .CreatingBorder = config.EnvironmentCreatingBorder,
                     .HasPassed = [&config](Vec3 position) { return position.z >= config.EnvironmentDestroyBorder; }};
    _backgrounds = {.Piece = look.Background.Name,
                    .SpawnPosition = config.BackgroundSpawnPosition,
                    .Direction = BackgroundMovementDirection,
                    .Yaw = 45,
                    .CreatingBorder = config.BackgroundCreatingBorder,
                    .HasPassed = [&config](Vec3 position) { return position.x <= config.BackgroundDestroyBorder; }};
    _environments.Fill(_mergeMenuMap->GetObject());
    _backgrounds.Fill(_mergeMenuMap->GetObject());
}

void MergeMenuView::SpeedUp() {
    SpeedUp(true);
    // The earlier timer must not cut the new hurry short: with a duration of 3 seconds, calls at 0
    // and 2 last until 5.
    _resetSpeedCoroutine.Stop();
    _resetSpeedCoroutine =
        ExecuteWithDelay([this] { SpeedUp(false); }, MergeMenuViewConfig::Instance().SpeedUpDuration);
}

void MergeMenuView::SpeedUp(bool isFast) {
    _speedUpVirtualCamera->GetObject().SetActive(isFast);
    SetupBottomPartSpeedParameters(isFast);
    if (isFast)
        _animeVFX->Play();
    else
        _animeVFX->Stop();
    // A part that has since been moved out from under this view keeps its own animation speed.
    if (_partBottom && _partBottom->GetTransform().IsWithin(GetTransform()))
        _partBottom->SetupAdditionalAnimatorsSpeed(isFast ? 2 : 1);
}

void MergeMenuView::SetupBottomPartSpeedParameters(bool isFast) {
    // The speeds come from the bottom part that the player has at this moment, so a change of part
    // counts from the next call on.
    const ConfigBottom& bottom = *ConfigMergeSettings::Instance().PlayerBottom().Config;
    CurrentEnvironmentSpeed = isFast ? bottom._environmentMoveSpeedFast : bottom._environmentMoveSpeed;
    _currentBackgroundSpeed = isFast ? bottom._backgroundMoveSpeedFast : bottom._backgroundMoveSpeed;
}

void MergeMenuView::SetupViewRobotPart(PartBottom& bottom) {
    // Only remembered here; its animators get their speed at the next SpeedUp.
    _partBottom = bottom;
}

void MergeMenuView::OnUpdate() {
    // Without a map the belts are empty, and Advance reads their first and last pieces.
    if (!_mergeMenuMap)
        return;
    _environments.Advance(_mergeMenuMap->GetObject(), CurrentEnvironmentSpeed * Time::Delta());
    _backgrounds.Advance(_mergeMenuMap->GetObject(), _currentBackgroundSpeed * Time::Delta());
}

void MergeMenuView::Belt::Fill(GameObject& parent) {
    // The step from one piece to the next. With a spawn z of -100 and a border of -40 it covers 60
    // in z. The border must lie beyond the spawn point, or the loop would not get anywhere.
    const Vec3 length = Direction * (CreatingBorder - SpawnPosition.z);
    // At least one piece is laid, whatever the borders say, because Advance needs one.
    for (Vec3 position = SpawnPosition; Pieces.empty() || !HasPassed(position); position += length)
        Add(parent, position);
    // They were laid from the newest to the oldest, but Advance expects the oldest in front.
    std::ranges::reverse(Pieces);
}

// Adds at most one piece and drops at most one for each call. With the spawn at -100 and the
// border at -40, a newest piece at -37 has overshot by 3, so the next starts at -97 and the
// spacing stays 60.
void MergeMenuView::Belt::Advance(GameObject& parent, float distance) {
    for (const auto& piece : Pieces)
        piece->SetLocalPosition(piece->LocalPosition() + Direction * distance);
    // The next starts as far in as the newest has overshot, so that no gap opens.
    if (const float overshoot = Pieces.back()->LocalPosition().z - CreatingBorder; overshoot >= 0)
        Add(parent, SpawnPosition + Direction * overshoot);
    if (HasPassed(Pieces.front()->LocalPosition())) {
        Pieces.front()->GetObject().Destroy();
        Pieces.pop_front();
    }
}

void MergeMenuView::Belt::Add(GameObject& parent, Vec3 position) {
    Transform& piece = Model::Named(Piece).CreateUnder(parent).GetTransform();
    piece.SetLocalPosition(position);
    piece.SetLocalEuler({0, Yaw, 0});
    // New pieces go to the back, which keeps the list in order of age.
    Pieces.emplace_back(piece);
}

} // namespace QuorvexGames::Valdrune
