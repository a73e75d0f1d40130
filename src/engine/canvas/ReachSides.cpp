/*
 * Keeps a rectangle on a screen canvas as wide as the stage, on creation, on enabling and whenever
 * the display is resized.
 */
#include "engine/canvas/ReachSides.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Display.h"

namespace QuorvexGames::Engine {

void ReachSides::OnCreate() {
    GetRect().ReachesSides = true;
    Display::Instance().Resized.Subscribe(this, &ReachSides::Fit);
    Fit();
}

void ReachSides::Fit() {
    Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (!canvas || canvas->RootCanvas().Space != CanvasSpace::Screen)
        return;
    const float added = -2 * Display::Stage().Min.x / canvas->RootCanvas().ScaleFactor();
    RectTransform& rect = GetRect();
    // Takes off the width added last time before adding the new, so repeated fits don't pile up.
    rect.SetSizeDelta({rect.SizeDelta().x - std::exchange(_added, added) + added, rect.SizeDelta().y});
}

} // namespace QuorvexGames::Engine
