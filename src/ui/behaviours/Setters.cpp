/*
 * Applies small settings to the engine or to a component on the same object, once at creation or
 * first frame, on each update, or on disabling. Where a neighbour is looked up and not found,
 * nothing happens.
 */
#include "ui/behaviours/Setters.h"

#include "engine/Runtime.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

void SetTargetFPS::OnCreate() {
    Runtime::Instance().TargetFrameRate = 60;
}

void SetAlphaHitTestMinimumThreshold::OnFirstFrame() {
    if (auto* image = GetComponent<Image>())
        image->AlphaHitThreshold = value;
}

void AnimatorKeepControllerState::OnCreate() {
    if (auto* animator = GetComponent<Animator>())
        animator->KeepsState = value;
}

void AnimationRandomStart::OnFirstFrame() {
    // Replays the state the animator is already in, changing only the starting point, which is
    // random.
    if (auto* animator = GetComponent<Animator>())
        animator->Play(animator->CurrentState(), Random::Value());
}

void ParticleSizeControl::OnUpdate() {
    if (auto* particles = GetComponent<ParticleSystem>())
        particles->ViewShare = _size;
}

void RebuildLayoutOnUpdate::OnUpdate() {
    RectTransform::Of(*this).RebuildLayout();
}

void TrailRendererClear::OnDisable() {
    if (auto* trail = GetComponent<TrailRenderer>())
        trail->Clear();
}

void SyncColorAlphaToFloatingText::OnUpdate() {
    // Copies only the alpha, so the meshes keep their own colours; the target label must be set
    // whenever the list has entries.
    for (const auto& renderer : _syncRenderers)
        renderer->Tint.A = _targetRender->Color.A;
}

} // namespace QuorvexGames::Valdrune
