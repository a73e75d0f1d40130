#include "ui/tutorial/UIHighlightMask.h"

#include "data/config/ConfigManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "ui/navigation/ConfigNavigationTabs.h"

namespace QuorvexGames::Valdrune {

void UIHighlightMask::Init() {
    _internalCanvas->SetSortingOrder(ConfigManager::Master()._configNavigationTabs->_tutorialMaskLayerOrder);
    Hide();
}

// The mask's own rectangle is the hole; the four panels are anchored to its edges.
void UIHighlightMask::Highlight(const RectTransform& target) {
    GetObject().SetActive(true);
    Canvases::Instance().UpdateLayout();
    const Rect area = target.WorldRect();
    RectTransform::Of(*this).SetSize(area.Size() / _internalCanvas->ScaleFactor() + _padding);
    GetTransform().SetPosition({area.Center(), 0});
}

Task<> UIHighlightMask::HighlightAsync(Ref<RectTransform> target, CancellationToken token) {
    const Ref mask(this);
    do {
        mask->Highlight(*target);
        co_await NextFrame(token);
    } while (mask->IsActive());
}

} // namespace QuorvexGames::Valdrune
