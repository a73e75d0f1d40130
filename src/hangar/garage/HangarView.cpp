/*
 * Builds the garage scene in code, with its own camera, a turntable for the robot and an anchor
 * for the surroundings, and turns the turntable after a drag. The view and the rotator sit on one
 * object and share the turntable's transform: the one hangs the robot on it, the other turns it.
 * Each OnCreate reads references that Build assigns only after adding the components, so it has to
 * come after Build. The robot and the surroundings are given the garage's layer, since the camera
 * draws no other.
 */
#include "hangar/garage/HangarView.h"

#include "combat/GameLayers.h"
#include "data/config/ConfigHangarManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "hangar/garage/HangarWindow.h"
#include "hangar/offers/OfferOnMergeDeckItem.h"
#include "hangar/robot/PlayerRobotView.h"
#include "hangar/skins/SkinItem.h"

namespace QuorvexGames::Valdrune {

void RegisterHangarTemplates() {
    Templates& templates = Templates::Instance();
    templates.Add("SkinItem", SkinItem::Build);
    templates.Add("CashOffer", [](GameObject& root) { OfferOnMergeDeckItem::Build(root, MoneyType::Cash); });
    templates.Add("GemsOffer", [](GameObject& root) { OfferOnMergeDeckItem::Build(root, MoneyType::Gems); });
    // Each lambda keeps its own copy of the name, because the template is instantiated after the
    // loop variable is gone.
    for (const std::string& model : Model::Names())
        if (model.starts_with("hangars/"))
            templates.Add(model, [model](GameObject& root) { Model::Named(model).AddTo(root); });
}

HangarView& HangarView::Build(GameObject& root) {
    root.SetLayer(GameLayers::Hangar);
    auto& view = root.AddComponent<HangarView>();
    root.AddComponent<HangarViewRotator>();

    GameObject& eye = root.CreateChild("Camera");
    eye.GetTransform().SetLocalPosition({0, 12.5f, -34});
    eye.GetTransform().SetLocalEuler({7, 0, 0});
    auto& camera = eye.AddComponent<Camera>();
    camera.CullingMask = GameLayers::MaskOf(GameLayers::Hangar);
    camera.Depth = 1;
    camera.ReachesSides = true;
    camera.Near = 10;
    camera.Far = 200;
    camera.ShadowDistance = 58;
    camera.OwnLighting = Lighting{.SunEuler = {48, 28, 0}};
    view._camera = camera;

    view._environmentAnchor = root.CreateChild("Environment").GetTransform();
    GameObject& turntable = root.CreateChild("Turntable");
    // The rotator reads this yaw in OnCreate and keeps it as the pose that Reset returns to.
    turntable.GetTransform().SetLocalEuler({0, 205, 0});
    Model::Named("hangar/turntable").CreateUnder(turntable);
    view._playerAnchor = turntable.GetTransform();
    view._skinEquippingVFX = root.CreateChild("Equipping").AddComponent<ParticleSystem>("skin_equipping");
    view._skinApplyVFX = root.CreateChild("Applied").AddComponent<ParticleSystem>("skin_applied");
    return view;
}

void HangarView::OnCreate() {
    Display::Instance().Resized.Subscribe(this, &HangarView::FitView);
    FitView();
}

// The view has one shape on every screen, and reaches a little under the list's rounded corners. In a wide window the
// garage goes on down the sides, beside the list, with the part above where it was.
void HangarView::FitView() {
    constexpr float CanvasWidth = 1080, Height = HangarWindow::StageHeight + 40;
    const Vec2 screen = Display::ScreenSize();
    // Share of the screen's height left under the view: at 1080 by 1920 it is 1 - 1050 / 1080 *
    // 0.5625, about 0.453, so the view takes the upper 1050 pixels.
    const float below = 1 - Height / CanvasWidth * screen.x / screen.y;
    const bool isWide = Display::Stage().Width() > screen.x;
    _camera->Viewport = {{0, isWide ? 0 : below}, {1, 1}};
    _camera->SeesBelow = isWide ? below : 0;
}

void HangarView::SetupPlayer(PlayerRobotView& playerRobotView) {
    playerRobotView.GetTransform().SetParent(&*_playerAnchor, Keep::Local);
    playerRobotView.GetTransform().ResetLocal();
    playerRobotView.GetObject().SetLayerRecursively(GetObject().Layer());
    playerRobotView.SetWalking(false);
}

void HangarView::SetupEnvironment(const Template<>& environment) {
    if (_currentEnvironment)
        _currentEnvironment->Destroy();
    _currentEnvironment = environment.Instantiate(&*_environmentAnchor);
    _currentEnvironment->SetLayerRecursively(GetObject().Layer());
}

void HangarView::ShowSkinEquipping() {
    // While the garage is hidden the request is dropped, not kept for the next time it shows.
    if (IsActiveAndEnabled())
        _skinEquippingVFX->Play();
}

void HangarView::SkinApplyVFX() {
    if (IsActiveAndEnabled())
        _skinApplyVFX->Play();
}

void HangarViewRotator::OnCreate() {
    _playerAnchor = GetObject().RequireComponent<HangarView>()._playerAnchor;
    _xDeg = _defaultXDeg = _playerAnchor->Euler().y;
}

// Only the press comes from the trigger area. The release is polled in OnUpdate, so a drag goes on
// when the pointer leaves the area.
void HangarViewRotator::ConnectTrigger(PointerArea& eventTrigger) {
    eventTrigger.Down.Subscribe(this, &HangarViewRotator::StartRotation);
    Log::Info("Trigger Connected");
}

void HangarViewRotator::StartRotation() {
    _rotationInProgress = true;
    _lastPointer = Input::PointerPosition();
    Log::Info("Trigger Success");
}

// Sets the target and the turntable together, so the pose snaps back with no easing.
void HangarViewRotator::Reset() {
    _rotationInProgress = false;
    _xDeg = _defaultXDeg;
    _playerAnchor->SetEuler({0, _xDeg, 0});
}

void HangarViewRotator::OnUpdate() {
    constexpr float DeadZone = 0.1f, DegreesPerPixel = -0.001f; // At a sensitivity of 1.
    const ConfigHangarManager& config = ConfigHangarManager::Instance();
    if (_rotationInProgress) {
        // The exchange stores the new position and yields the last one, so movement within the
        // dead zone is used up and does not add up over frames. With a sensitivity of 200, 50
        // pixels to the right give 200 * 50 * -0.001, which is -10 degrees.
        const Vec2 delta = Input::PointerPosition() - std::exchange(_lastPointer, Input::PointerPosition());
        if (glm::length(delta) > DeadZone)
            _xDeg += config._robotViewRotationSensitivity * delta.x * DegreesPerPixel;
        _rotationInProgress = Input::IsPointerHeld();
    }
    // The part of the remaining way covered in this frame: a smoothing of 10 at 0.02 seconds gives
    // 0.2. The cap at 1 keeps a long frame from overshooting the target.
    const float share = std::min(config._robotViewRotationSmoothing * Time::Delta(), 1.0f);
    _playerAnchor->SetRotation(Lerp(_playerAnchor->Rotation(), AngleAxis(_xDeg, Axis::Up), share));
}

} // namespace QuorvexGames::Valdrune
