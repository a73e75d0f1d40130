/*
 * Builds a bar from two sprites and redraws the fill in the late update when the value has
 * changed. Listeners are told after the fill has been moved and resized.
 */
#include "ui/motion/SpriteSlider.h"

namespace QuorvexGames::Valdrune {

SpriteSlider& SpriteSlider::Build(GameObject& root, Vec2 size, Color frame, Color fill) {
    const auto addBar = [](GameObject& object, Vec2 barSize, Color color, int order) -> SpriteRenderer& {
        auto& bar = object.AddComponent<SpriteRenderer>();
        bar.Size = barSize;
        bar.Tint = color;
        bar.SortingOrder = order;
        return bar;
    };
    auto& slider = root.AddComponent<SpriteSlider>();
    slider._rootSpriteRenderer = addBar(root, size, frame, 3);
    slider._childSpriteRenderer = addBar(root.CreateChild("Fill"), size - 2 * slider.padding, fill, 4);
    return slider;
}

void SpriteSlider::SetParent(Transform& parent) {
    GetTransform().SetParent(&parent, Keep::Local);
    GetTransform().SetLocalPosition({});
}

void SpriteSlider::OnLateUpdate() {
    // Stores the new value and compares the old one in a single step. The cache starts at -1,
    // outside the range, so even a value of 0 is drawn once.
    if (std::exchange(_cachedValue, value) == value)
        return;
    const float inner = _rootSpriteRenderer->Size.x - 2 * padding;
    // Half the missing width, which keeps one edge in place: with an inner width of 4 and a value
    // of 0.25 the fill is 1 wide and its centre 1.5 to the side, so its edge stays at 2.
    const float offset = (1 - value) * inner / 2;
    _childSpriteRenderer->GetTransform().SetLocalPosition({invertHorizontally ? offset : -offset, 0, 0});
    _childSpriteRenderer->Size.x = value * inner;
    OnValueChanged.Raise(value);
}

} // namespace QuorvexGames::Valdrune
