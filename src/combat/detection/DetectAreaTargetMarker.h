/*
 * Declares the view that links a robot's detect area to sprites on the ground; each subscription
 * made in Init is dropped in Unbind.
 */
#pragma once

#include "combat/widgets/InfoView.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

class CopyPosition;

/// The reticle under the player's main target. It bounces at every hit.
class DetectAreaTargetMarker final : public InfoView {
public:
    static DetectAreaTargetMarker& Build(GameObject& root);

    using InfoView::Init;
    void Init(Robot& robot) override;

private:
    void Unbind(Robot& robot) override;
    void OnUpdate() override;

    void TargetSet(ITarget* target);
    void PlayBounceAnimation();
    void FadeOutInternalUI(float duration);
    void SetAlpha(float alpha);

    std::vector<Ref<SpriteRenderer>> _detectAreaRenderers;
    Ref<Transform> _reticle;
    Ref<CopyPosition> _copyPosition;
    // Kept from Init, so that Unbind leaves the same area it subscribed to.
    Ref<DetectArea> _detectArea;
    // Held so that they can be killed before they end.
    Tween _fade, _bounce;
};

} // namespace QuorvexGames::Valdrune
