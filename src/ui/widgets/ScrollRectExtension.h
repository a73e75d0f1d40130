#pragma once

#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/ScrollView.h"

namespace QuorvexGames::Valdrune::ScrollRectExtension {

/// Scrolls a vertical list so that the item's pivot lies `offsetY` canvas units below the top of the view, or as
/// near to that as the list's ends allow.
inline void ScrollToTargetOnY(ScrollView& scrollRect, const RectTransform& target, float offsetY) {
    Canvases::Instance().UpdateLayout();
    const auto heightOf = [&](const RectTransform& rect) {
        return scrollRect.GetTransform().InverseTransformPoint(rect.GetTransform().Position()).y;
    };
    scrollRect.StopMovement();
    scrollRect.Content->SetAnchoredY(heightOf(*scrollRect.Content) - heightOf(target) - offsetY);
    scrollRect.SetNormalizedPosition(glm::clamp(scrollRect.NormalizedPosition(), 0.0f, 1.0f));
}

} // namespace QuorvexGames::Valdrune::ScrollRectExtension
