/*
 * Derives a rectangle from its parent's and passes changes down the tree. The placing methods
 * store anchors, pivot and size delta through Assign, and Refresh turns these into a transform
 * position and a local rectangle. When that rectangle changes, the children refresh in turn; when
 * its size changes, the canvases are also told that the layout is unsettled. LayOut is the
 * separate walk that fits labels and arranges groups, skipping unmarked branches.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutGroup.h"

namespace QuorvexGames::Engine {

// A graphic or group that is gone counts as a change too, since its neighbours may have to close
// the gap.
bool LayoutWatch::HasChanged() const {
    return std::ranges::any_of(Fitted,
                               [](const Ref<Graphic>& graphic) { return !graphic || graphic->HasFitChanged(); }) ||
           std::ranges::any_of(Arranged,
                               [](const Ref<LayoutGroup>& group) { return !group || group->HaveSettingsChanged(); });
}

RectTransform* RectTransform::Find(const Transform& transform) {
    for (const auto& component : transform.GetObject().Components())
        if (auto* rect = dynamic_cast<RectTransform*>(component.get()))
            return rect;
    return nullptr;
}

RectTransform& RectTransform::Of(GameObject& object) {
    RectTransform* rect = Find(object.GetTransform());
    return rect ? *rect : object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::CreateChild(std::string name) {
    return Of(GetObject().CreateChild(std::move(name))).Stretch();
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Assign(anchor, anchor, anchor, offset, size);
}

RectTransform& RectTransform::PlaceCenter(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Assign(anchor, anchor, Anchor::Center, offset, size);
}

// With a left inset of 10 and a right one of 30, the position is -10 and the size delta -40: in a
// parent 200 wide it runs from 10 to 170.
RectTransform& RectTransform::Stretch(Insets insets) {
    const Vec2 low(insets.Left, insets.Bottom), high(insets.Right, insets.Top);
    return Assign(Anchor::BottomLeft, Anchor::TopRight, Anchor::Center, (low - high) / 2.0f, -low - high);
}

RectTransform& RectTransform::DockTop(float height, Insets insets) {
    return Assign(Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {(insets.Left - insets.Right) / 2, -insets.Top},
                  {-insets.Left - insets.Right, height});
}

RectTransform& RectTransform::DockBottom(float height, Insets insets) {
    return Assign(Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom,
                  {(insets.Left - insets.Right) / 2, insets.Bottom}, {-insets.Left - insets.Right, height});
}

// AnchoredPosition() is read before Assign replaces the anchor point, so the offset is kept and
// the rectangle moves along with its anchors.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Assign(min, max, _pivot, AnchoredPosition(), _sizeDelta);
}

void RectTransform::SetPivot(Vec2 pivot) {
    Assign(_anchorMin, _anchorMax, pivot, AnchoredPosition(), _sizeDelta);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetTransform().SetLocalPosition({_anchorPoint + position, GetTransform().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta != _sizeDelta)
        Assign(_anchorMin, _anchorMax, _pivot, AnchoredPosition(), sizeDelta);
}

// The inverse of the sum in Refresh: to be 150 wide in a parent of 200 that its anchors span
// fully, the size delta becomes -50.
void RectTransform::SetSize(Vec2 size) {
    if (size != Size())
        SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
    const auto [min, max] = _local;
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::WorldRect() const {
    // Starts inside out, so that the first corner replaces both bounds.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : WorldCorners())
        box = {glm::min(box.Min, corner), glm::max(box.Max, corner)};
    return box;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const glm::mat2 axes(toWorld);
    // Flattened axes have no inverse. The huge point returned instead lies outside any rectangle
    // of ordinary size, so hit tests fail.
    if (std::abs(glm::determinant(axes)) < 1e-12f)
        return Vec2(std::numeric_limits<float>::max());
    return glm::inverse(axes) * (screen - Vec2(toWorld[3]));
}

void RectTransform::SetIgnoresLayout(bool ignores) {
    if (std::exchange(_ignoresLayout, ignores) != ignores)
        Canvases::Unsettle(GetTransform());
}

void RectTransform::RebuildLayout() {
    // Goes below disabled canvases as well, and collects nothing to watch.
    LayOut(GetTransform(), true);
}

// A group arranges before its children, to hand them their widths, and again after them, when they know their heights.
// Only groups and self-sizing labels have anything to do, and they are marked: what holds neither is passed over.
void RectTransform::LayOut(Transform& transform, bool hiddenToo, LayoutWatch* watch) {
    if (transform.MarksWithin() == 0)
        return;
    RectTransform* rect = Find(transform);
    // A disabled canvas ends the walk for everything below it, unless hidden ones are wanted too.
    if (const Canvas* canvas = rect ? rect->_canvas.Get() : nullptr; canvas && !canvas->IsEnabled() && !hiddenToo)
        return;
    LayoutGroup* group = rect ? rect->_layout.Get() : nullptr;
    // FitRect() has to stand before `watch` in the condition: it does the fitting, which
    // RebuildLayout needs although it passes no watch.
    if (Graphic* graphic = rect ? rect->_graphic.Get() : nullptr; graphic && graphic->FitRect() && watch)
        watch->Fitted.emplace_back(graphic);
    if (group && group->IsEnabled() && watch)
        watch->Arranged.emplace_back(group);
    if (group)
        group->Arrange();
    // The size is read anew on each turn, so the walk stays in bounds if the list of children
    // changes meanwhile.
    for (std::size_t i = 0; i < transform.Children().size(); ++i)
        if (Transform& child = *transform.Children()[i]; child.MarksWithin() > 0 && child.GetObject().IsActiveSelf())
            LayOut(child, hiddenToo, watch);
    if (group)
        group->Arrange();
}

void RectTransform::OnAttach() {
    // Takes the position that the transform already had as the offset from the anchors.
    Refresh(GetTransform().LocalPosition());
    Canvases::Unsettle(GetTransform());
}

void RectTransform::OnEnable() {
    Canvases::Unsettle(GetTransform());
}

void RectTransform::OnDisable() {
    Canvases::Unsettle(GetTransform());
}

void RectTransform::OnParentChanged(Keep keep) {
    // Keeps the offset and size delta: AnchoredPosition() still measures from the old parent's
    // anchor point, and Refresh then applies the result to the new one.
    if (keep == Keep::Local)
        return Refresh(AnchoredPosition());
    const Rect parent = ParentRect();
    // Otherwise the transform and size stay as they are, and the stored values are worked out
    // backwards from them. One 100 wide whose anchors span a new parent of 300 gets a size delta
    // of -200. The local rectangle is unchanged, so no child needs a refresh.
    _sizeDelta = Size() - parent.Size() * (_anchorMax - _anchorMin);
    _anchorPoint = parent.Min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

RectTransform& RectTransform::Assign(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _sizeDelta = sizeDelta;
    Refresh(position);
    return *this;
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    const RectTransform* rect = parent ? Find(*parent) : nullptr;
    return rect ? rect->_local : Rect{};
}

void RectTransform::Refresh(Vec2 anchoredPosition) {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: with anchors at 0 and 1 and a pivot of 0.5,
    // it is the parent's middle. This must be set before SetAnchoredPosition, which adds it.
    _anchorPoint = parent.Min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    SetAnchoredPosition(anchoredPosition);

    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // Measured from the pivot: a size of 100 by 40 with pivot (0.5, 1) gives (-50, -40) to (50,
    // 0). It is stored before the children refresh, because they read it through ParentRect.
    const Rect before = std::exchange(_local, {-size * _pivot, size * (1.0f - _pivot)});
    if (before != _local)
        RefreshChildren();
    // A new pivot alone shifts the local rectangle and thus the children, but is no resize.
    // Subscribers are called last, when the children have already followed.
    if (before.Size() != _local.Size()) {
        Canvases::Unsettle(GetTransform());
        Resized.Raise();
    }
}

void RectTransform::RefreshChildren() {
    const auto& children = GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (RectTransform* child = Find(*children[i]))
            child->Refresh(child->AnchoredPosition());
}

} // namespace QuorvexGames::Engine
