#pragma once

#include "combat/widgets/InfoView.h"
#include "engine/canvas/Sprite.h"

namespace QuorvexGames::Valdrune {

/// A health bar whose second fill lags behind, to show what was just lost.
class HealthInfo final : public InfoView {
public:
    static HealthInfo& Build(GameObject& root);

    using InfoView::Init;
    void Init(Robot& robot) override;
    /// For what is not a robot: a foe's bar, full, on a world canvas.
    void Init(Transform& anchor);

    void SetSprite(const Sprite& sprite);
    void SetInfo(float current, float max);
    void Reset();

private:
    void Unbind(Robot& robot) override;
    void OnUpdate() override;

    float _lerpSpeed = 1; ///< The share of its lag that it makes up in a second.
    Ref<Image> _fillMain, _fillLerp;
    Ref<Label> _healthText;
};

} // namespace QuorvexGames::Valdrune
