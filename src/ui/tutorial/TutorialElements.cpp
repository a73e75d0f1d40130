/*
 * Guides the player to one control by driving the shared mask and hand frame by frame until a
 * condition holds.
 */
#include "ui/tutorial/TutorialElements.h"

#include "data/config/ConfigManager.h"
#include "engine/canvas/Canvas.h"
#include "ui/navigation/ConfigNavigationTabs.h"
#include "ui/tutorial/UIHighlightMask.h"

namespace QuorvexGames::Valdrune {
namespace {

bool IsPopupShown(const UIManager& ui) {
    // A window on the same layer as the tabs does not count, only one above them.
    const int tabsOrder = ConfigManager::Master()._configNavigationTabs->_tabsLayerOrder;
    return std::ranges::any_of(ui.Windows(), [tabsOrder](const Ref<WindowBase>& window) {
        return window->IsVisible() && window->GetCanvas().SortingOrder() > tabsOrder;
    });
}

} // namespace

// Mask and hand are shared and the layout may move, so both are set anew in every frame.
Task<> UIManagerExtensions::PointAtAsync(Ref<RectTransform> target, Ref<Transform> handAnchor,
                                         std::function<bool()> isDone) {
    UIManager& ui = UIManager::Instance();
    const auto standBack = [&ui] {
        ui._highlightMask->Hide();
        ui.HideTutorialHand();
    };
    // Asked before anything is shown, so a condition that already holds never flashes the mask.
    while (!isDone()) {
        if (IsPopupShown(ui)) {
            standBack();
        } else {
            ui._highlightMask->Highlight(*target);
            ui.ShowTutorialHand(*handAnchor);
        }
        co_await NextFrame();
    }
    // Without this the mask and hand would stay after the last frame of pointing.
    standBack();
}

} // namespace QuorvexGames::Valdrune
