/*
 * Scales an outermost screen canvas so that its rectangle, measured in canvas units, covers the
 * display. Nested canvases keep no copy of what they take from outside: sorting order and scale
 * factor are looked up through `Outer` at each call, so a change further out shows at once.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Canvases.h"
#include "engine/render/Display.h"

namespace QuorvexGames::Engine {

namespace {

float ExpandingScale(Vec2 screen, Vec2 reference) {
    // The smaller ratio lets the whole reference fit: 1080 by 2400 against 1080 by 1920 gives 1,
    // not 1.25, and the canvas grows taller.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

} // namespace

int Canvas::SortingOrder() const {
    if (_sortingOrder)
        return *_sortingOrder;
    const Canvas* outer = Outer();
    return outer ? outer->SortingOrder() : 0;
}

Canvas& Canvas::RootCanvas() {
    Canvas* outer = Outer();
    return outer ? outer->RootCanvas() : *this;
}

float Canvas::ScaleFactor() {
    const Canvas& root = RootCanvas();
    return root.Space == CanvasSpace::World ? root.Resolution : root._scaleFactor;
}

void Canvas::OnAttach() {
    GetRect()._canvas = this;
    Canvases& canvases = Canvases::Instance();
    canvases._canvases.emplace_back(this);
    // This canvas may now hold some that were outermost, so `Canvases` has to work out its list
    // again.
    canvases._outermostAt.reset();
    if (!Outer())
        FitToScreen();
}

Canvas* Canvas::Outer() const {
    for (const Transform* above = GetTransform().Parent(); above; above = above->Parent())
        if (const RectTransform* rect = RectTransform::Find(*above); rect && rect->_canvas)
            return rect->_canvas.Get();
    return nullptr;
}

void Canvas::FitToScreen() {
    if (Space != CanvasSpace::Screen)
        return;
    // At least one pixel a side, as the scale derived from it is divided by below.
    const Vec2 screen = glm::max(Display::ScreenSize(), 1);
    const auto* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler ? scaler->ScaleFor(screen) : ExpandingScale(screen, CanvasScaler::DefaultReference);
    GetRect().PlaceCenter(Anchor::Center, screen / 2.0f, screen / _scaleFactor);
    GetTransform().SetLocalScale(_scaleFactor);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    const Vec2 ratio = screen / ReferenceSize;
    switch (ScaleMode) {
    case Mode::Expand: return ExpandingScale(screen, ReferenceSize);
    // A geometric blend: ratios of 2 and 0.5 at a `Match` of 0.5 give 1.
    case Mode::MatchWidthOrHeight: return std::pow(ratio.x, 1 - Match) * std::pow(ratio.y, Match);
    case Mode::ConstantPixelSize: break;
    }
    return 1;
}

} // namespace QuorvexGames::Engine
