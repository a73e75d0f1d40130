/*
 * Shows a spinning reticle at the main target of a robot. Init subscribes to the robot and its
 * detect area and starts hidden; after that TargetSet controls both place and visibility. The
 * bounce changes only the scale and the fade only the alpha, so the two can overlap.
 */
#include "combat/detection/DetectAreaTargetMarker.h"

#include "combat/detection/DetectArea.h"
#include "combat/robot/Robot.h"
#include "combat/widgets/WorldCanvas.h"
#include "engine/base/Time.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "ui/motion/CopyPosition.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

DetectAreaTargetMarker& DetectAreaTargetMarker::Build(GameObject& root) {
    using Theme::Foe;

    auto& marker = root.AddComponent<DetectAreaTargetMarker>();
    marker._copyPosition = root.AddComponent<CopyPosition>();
    marker._copyPosition->_useLateFrameStep = true;
    GameObject& reticle = root.CreateChild("Reticle");
    marker._reticle = reticle.GetTransform();
    marker._detectAreaRenderers = {AddGroundSprite(reticle, SpriteShape::Ring, Foe, {14, 14})};
    // The ring measures 14, so the four bars are centred 7 out, on its edge, and each is turned to
    // its own direction.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        marker._detectAreaRenderers.emplace_back(
            AddGroundSprite(reticle, SpriteShape::Square, Foe, {1.3f, 3.4f}, YawDirection(yaw) * 7.0f, yaw));
    return marker;
}

void DetectAreaTargetMarker::Init(Robot& robot) {
    InfoView::Init(robot);
    // An earlier fade may have left the sprites transparent.
    SetAlpha(1);
    robot.DamageDealt.Subscribe(this, &DetectAreaTargetMarker::PlayBounceAnimation);
    robot.InternalUIFadedOut.Subscribe(this, &DetectAreaTargetMarker::FadeOutInternalUI);
    _detectArea = robot._detectArea;
    _detectArea->MainTargetSet.Subscribe(this, &DetectAreaTargetMarker::TargetSet);
    HangUnder(_detectArea->GetTransform());
    TargetSet(nullptr);
}

void DetectAreaTargetMarker::Unbind(Robot& robot) {
    _detectArea->MainTargetSet.Unsubscribe(this);
    robot.DamageDealt.Unsubscribe(this);
    robot.InternalUIFadedOut.Unsubscribe(this);
    // A fade still running would go on changing the alpha after the next Init has restored it.
    _fade.Kill();
}

void DetectAreaTargetMarker::OnUpdate() {
    constexpr double DegreesPerSecond = 70;
    // The angle comes from the clock, not from a running sum: 10 s give 700 degrees, which wrap to
    // 340. The remainder is taken in double, before the narrowing to float, so that long running
    // times do not cost precision.
    _reticle->SetEuler({0, float(std::fmod(Time::Now() * DegreesPerSecond, 360)), 0});
}

void DetectAreaTargetMarker::TargetSet(ITarget* target) {
    _copyPosition->SetTarget(target ? &target->Damageable().SceneObject().GetTransform() : nullptr);
    GetObject().SetActive(target != nullptr);
}

void DetectAreaTargetMarker::PlayBounceAnimation() {
    // Two tweens would fight over the scale when hits come within 0.2 s of each other, so the old
    // one goes first and the bounce restarts from 1.3.
    _bounce.Kill();
    _reticle->SetLocalScale(1.3f);
    _bounce = Tweens::Scale(*_reticle, 1.0f, 0.2f);
}

void DetectAreaTargetMarker::FadeOutInternalUI(float duration) {
    _fade = Tweens::Value(*this, 1, 0, duration, [this](float alpha) { SetAlpha(alpha); });
}

void DetectAreaTargetMarker::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& renderer : _detectAreaRenderers)
        renderer->Tint.A = alpha;
}

} // namespace QuorvexGames::Valdrune
