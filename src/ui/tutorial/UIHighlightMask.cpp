/*
 * Leaves one control visible by surrounding it with four shaded panels that take the presses. The
 * root's rectangle is the hole, and since the panels and the rim are its children, resizing and
 * moving the root is all that Highlight has to do. Init sets the drawing order and hides the mask;
 * HighlightAsync repeats Highlight every frame to follow a target.
 */
#include "ui/tutorial/UIHighlightMask.h"

#include "data/config/ConfigManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "ui/navigation/ConfigNavigationTabs.h"

namespace QuorvexGames::Valdrune {

UIHighlightMask& UIHighlightMask::Build(GameObject& root) {
    constexpr float Far = 6000; // Canvas units; beyond any screen.
    constexpr Color Shade = Color::Hex(0x060914, 0.72f);
    auto& mask = root.AddComponent<UIHighlightMask>();
    mask._internalCanvas = root.AddComponent<Canvas>();
    RectTransform& hole = RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, {});
    hole.ReachesSides = true; // The panels darken and block the whole window, beside the screen too.

    // For a hole of 200 by 100 the side panels are 6000 by 100, as their anchors stretch along its
    // height, while the top and bottom ones are 12000 by 6000 and so cover the corners too.
    const auto addBlock = [&](const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
        RectTransform& block = hole.CreateChild(name);
        block.SetAnchors(anchorMin, anchorMax);
        block.SetPivot(pivot);
        block.SetSizeDelta(sizeDelta);
        block.GetObject().AddComponent<Image>(Sprite(), Shade).RaycastTarget = true;
    };
    addBlock("BlockLeft", Anchor::BottomLeft, Anchor::TopLeft, Anchor::Right, {Far, 0});
    addBlock("BlockRight", Anchor::BottomRight, Anchor::TopRight, Anchor::Left, {Far, 0});
    addBlock("BlockTop", Anchor::Top, Anchor::Top, Anchor::Bottom, {2 * Far, Far});
    addBlock("BlockBottom", Anchor::Bottom, Anchor::Bottom, Anchor::Top, {2 * Far, Far});

    // Rounds the hole's corners in the panels' shade, and rims it.
    hole.CreateChild("Rim").GetObject().AddComponent<Image>(Sprite::FromSvg(
        R"(<path fill="#060914" fill-opacity="0.72" fill-rule="evenodd" d="M0 0H96V96H0Z)"
        R"(M36 2H60A34 34 0 0 1 94 36V60A34 34 0 0 1 60 94H36A34 34 0 0 1 2 60V36A34 34 0 0 1 36 2Z"/>)"
        R"(<rect x="4" y="4" width="88" height="88" rx="32" fill="none" stroke="#FFC531" stroke-width="7"/>)",
        {96, 96}, Insets::All(40)));
    return mask;
}

void UIHighlightMask::Init() {
    _internalCanvas->SetSortingOrder(ConfigManager::Master()._configNavigationTabs->_tutorialMaskLayerOrder);
    Hide();
}

// The mask's own rectangle is the hole; the four panels are anchored to its edges.
void UIHighlightMask::Highlight(const RectTransform& target) {
    GetObject().SetActive(true);
    // The target's rectangle is read right after this, so pending layout changes have to be
    // applied first.
    Canvases::Instance().UpdateLayout();
    const Rect area = target.WorldRect();
    // World size is turned into canvas units before the padding is added: 300 wide at a scale
    // factor of 1.5 gives 200 + 25 = 225, or 12.5 more on each side.
    RectTransform::Of(*this).SetSize(area.Size() / _internalCanvas->ScaleFactor() + _padding);
    GetTransform().SetPosition({area.Center(), 0});
}

Task<> UIHighlightMask::HighlightAsync(Ref<RectTransform> target, CancellationToken token) {
    const Ref mask(this);
    do {
        // Highlight activates the mask, so the check comes after the wait: a Hide during that
        // frame ends the loop before another pass could show the mask again.
        mask->Highlight(*target);
        co_await NextFrame(token);
    } while (mask->IsActive());
}

} // namespace QuorvexGames::Valdrune
