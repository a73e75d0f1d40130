#pragma once

#include "engine/canvas/Forward.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// What a pass of the layout fitted and arranged. Later passes compare their fields, whose changes nothing announces.
struct LayoutWatch {
    std::vector<Ref<Graphic>> Fitted;
    std::vector<Ref<LayoutGroup>> Arranged;

    bool HasChanged() const;
};

/// An object's rectangle on a canvas. Its pivot sits at the transform's position, so moving the transform moves it;
/// its anchors tie its place and size to the parent's rectangle, which it follows at once.
class RectTransform final : public Component {
public:
    bool ClipsChildren = false; ///< What is inside neither shows nor takes touches beyond this rectangle.
    /// On a screen canvas, it and what is inside show and take touches on the stage beyond the screen's sides, where
    /// all else is cut off.
    bool ReachesSides = false;
    Event<> Resized;

    /// The object's own, which is added (centred, 100 by 100) when it has none.
    static RectTransform& Of(GameObject& object);
    static RectTransform& Of(const Transform& transform) { return Of(transform.GetObject()); }
    static RectTransform& Of(const Component& component) { return Of(component.GetObject()); }
    static RectTransform* Find(const Transform& transform);
    /// A new last child that fills this rectangle.
    RectTransform& CreateChild(std::string name);

    /// Puts its `anchor` point at the same point of the parent, moved by `offset`.
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// The same, with its centre at that place: for what scales or turns.
    RectTransform& PlaceCenter(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent.
    RectTransform& Stretch(Insets insets = {});
    /// A strip across the parent's top or bottom. The inset of the opposite edge is not used.
    RectTransform& DockTop(float height, Insets insets = {});
    RectTransform& DockBottom(float height, Insets insets = {});

    // Setting one of these keeps the others.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(GetTransform().LocalPosition()) - _anchorPoint; }
    /// How much larger it is than the span of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return _local.Size(); }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// Around the pivot, in its own space.
    const Rect& LocalRect() const { return _local; }
    /// Bottom left, top left, top right, bottom right. On a screen canvas, world space is screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around those corners.
    Rect WorldRect() const;
    /// For screen canvases. A rectangle that is scaled to nothing contains no point.
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return _local.Contains(ScreenToLocal(screen)); }

    /// Whether the parent's layout group leaves it alone.
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignores);

    /// Brings the layout groups and self-sizing labels here and below up to date now, rather than before drawing.
    void RebuildLayout();

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Canvases;
    friend class Graphic;
    friend class LayoutGroup;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep keep) override;
    RectTransform& Assign(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta);
    Rect ParentRect() const;
    void Refresh(Vec2 anchoredPosition);
    void RefreshChildren();
    /// `watch`, when given, collects what it fits and arranges.
    static void LayOut(Transform& transform, bool hiddenToo, LayoutWatch* watch = nullptr);

    Vec2 _anchorMin = Anchor::Center, _anchorMax = Anchor::Center, _pivot = Anchor::Center;
    Vec2 _sizeDelta{100, 100};
    Vec2 _anchorPoint; ///< In the parent's space.
    Rect _local;
    bool _ignoresLayout = false;

    // Its neighbours, which every walk of a canvas would otherwise search for.
    Ref<Graphic> _graphic;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _group;
    Ref<LayoutGroup> _layout;
};

/// A component of an object with a rectangle.
class CanvasComponent : public Component {
public:
    RectTransform& GetRect() const { return _rect ? *_rect : *(_rect = &RectTransform::Of(GetObject())); }

private:
    mutable RectTransform* _rect = nullptr;
};

} // namespace QuorvexGames::Engine
