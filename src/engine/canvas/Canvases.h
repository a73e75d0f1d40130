#pragma once

#include "engine/base/Object.h"
#include "engine/base/Single.h"
#include "engine/canvas/Forward.h"
#include "engine/canvas/Sprite.h"

#include <optional>
#include <span>

namespace QuorvexGames::Engine {

class CanvasRenderer;
class Fonts;
class SpriteLibrary;

/// A graphic that shows, with what it inherits from the objects around it.
struct ShownGraphic {
    Graphic* Target = nullptr;
    Canvas* Root = nullptr;
    int SortingOrder = 0;
    float Alpha = 1;
    std::optional<Rect> Clip; ///< In screen pixels; on a world canvas, in that canvas's units.
    bool BlocksRaycasts = true;
    bool ReachesSides = false; ///< Beyond the screen's sides, on the stage.

    /// Its bounds before any clip: the screen, or the stage.
    Rect Bounds() const;
    /// Whether nothing behind it shows: it covers the stage.
    bool CoversScreen() const;
    /// From the space of something on this canvas to that of `Clip`.
    Mat4 ToCanvas(const Transform& transform) const;
};

/// A text or a control, as a player sees it.
struct ScreenItem {
    GameObject* Object;
    Rect Area;        ///< Screen pixels; only the part that is neither clipped nor off the screen.
    std::string Text; ///< Without markup. For a control, the first text inside it.
    bool IsControl = false;
    bool IsPressable = false; ///< A control that is interactable and that a touch at its middle would reach.
    Rect TouchArea;           ///< Screen pixels: for a control, its rectangle and the padding that takes touches too.
    bool IsReached = false;   ///< A control that a touch at its middle would reach, greyed or not.
};

/// All the canvases of the scene: their layout, what they show and what a touch hits. None of it needs drawing.
class Canvases final : public Single<Canvases>, public Object {
public:
    Canvases();
    ~Canvases() override;

    /// Brings every layout up to date now, that of disabled canvases too. It happens by itself before drawing.
    void UpdateLayout() { LayOut(true); }

    /// The topmost graphic that takes touches at a point of the screen, or null.
    Graphic* Raycast(Vec2 screen) const;
    /// The object that a touch at that point would press or drag; failing that, the one it would hit; or null.
    GameObject* TargetAt(Vec2 screen) const;

    /// In drawing order, from the last one that covers the screen.
    std::vector<ShownGraphic> Shown(bool inWorld) const;
    /// What `root` and the objects below it would show if its canvases were enabled and its groups opaque.
    std::vector<ShownGraphic> AsIfShown(GameObject& root) const;
    /// Paints in idle frames what `root` needs to show, hidden as it may be, so that showing it the first time costs
    /// no more than later; again whenever the pictures have been started afresh. Only where something is drawn.
    void PaintAhead(GameObject& root);
    /// The texts and controls on the screen, in drawing order.
    std::vector<ScreenItem> Describe() const;
    /// Whether a graphic that is drawn after `graphic`, and is none of its parents, takes touches at that point, as a
    /// panel over a list does: `shown` is as `Shown` answers, and one that is not among them is covered by nothing.
    static bool IsCovered(const Graphic& graphic, Vec2 screen, std::span<const ShownGraphic> shown);
    /// The part of an object's rectangle that is on the screen, or nothing when it is hidden.
    std::optional<Rect> VisibleArea(GameObject& object) const;

private:
    friend class Canvas;
    friend class Graphic;
    friend class Label;
    friend class LayoutGroup;
    friend class RectTransform;
    friend class Runtime;

    void LayOut(bool hiddenToo);
    /// Has the next pass lay out again whatever canvas holds `transform`.
    static void Unsettle(const Transform& transform);
    std::vector<Canvas*> Roots() const;
    /// `asIfShown` passes over disabled canvases and the alpha of groups.
    static bool Inherit(const RectTransform& rect, ShownGraphic& state, bool asIfShown = false);
    static void Collect(Transform& transform, ShownGraphic state, std::vector<ShownGraphic>& shown,
                        bool asIfShown = false);

    std::unique_ptr<Fonts> _fonts;
    std::unique_ptr<SpriteLibrary> _sprites;
    std::unique_ptr<CanvasRenderer> _renderer;
    mutable std::vector<Ref<Canvas>> _canvases; ///< In order of creation, which settles equal sorting orders.
    /// Those that no other canvas holds, active or not, as they were at `_outermostAt` (a `ParentingVersion`).
    mutable std::vector<Ref<Canvas>> _outermost;
    mutable std::optional<std::uint32_t> _outermostAt;
    /// The roots of the objects whose layout may have changed since the last pass.
    std::vector<const Transform*> _unsettled;
    std::uint32_t _announcements = 0; ///< Calls of `Unsettle`, which tell apart the changes that wait for a pass.
};

} // namespace QuorvexGames::Engine
