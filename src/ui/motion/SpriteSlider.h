#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/render/effects/SpriteRenderer.h"

namespace QuorvexGames::Valdrune {

/// A bar in the world: the sprite on its object is the frame, and that on its first child the fill.
class SpriteSlider final : public MyBehaviour {
public:
    Event<float> OnValueChanged;
    float value = 0; ///< From 0 to 1.
    float padding = 0.25f;
    bool invertHorizontally = false; ///< Fills from the right.

    static SpriteSlider& Build(GameObject& root, Vec2 size, Color frame, Color fill);

    void SetParent(Transform& parent);

private:
    void OnLateUpdate() override;

    Ref<SpriteRenderer> _rootSpriteRenderer, _childSpriteRenderer;
    float _cachedValue = -1;
};

} // namespace QuorvexGames::Valdrune
