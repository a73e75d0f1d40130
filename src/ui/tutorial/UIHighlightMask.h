#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// Darkens and blocks the whole interface except a hole around one control.
class UIHighlightMask final : public Component {
public:
    float _padding = 25; ///< Canvas units by which the hole is wider and higher than the target.

    static UIHighlightMask& Build(GameObject& root);

    void Init();
    bool IsActive() const { return GetObject().IsActiveSelf(); }
    /// The target may be anywhere on a screen canvas.
    void Highlight(const RectTransform& target);
    /// Follows a moving target until the mask is hidden or the token is cancelled.
    Task<> HighlightAsync(Ref<RectTransform> target, CancellationToken token = {});
    void Hide() { GetObject().SetActive(false); }

private:
    Ref<Canvas> _internalCanvas;
};

} // namespace QuorvexGames::Valdrune
