#include "engine/canvas/Canvases.h"

#include "engine/base/Profiler.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/draw/CanvasRenderer.h"
#include "engine/canvas/draw/SpriteLibrary.h"
#include "engine/input/Handlers.h"
#include "engine/render/Display.h"
#include "engine/text/Fonts.h"

namespace QuorvexGames::Engine {

namespace {

/// Below this alpha a player sees nothing.
constexpr float Invisible = 0.02f;

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

std::optional<Rect> OnScreen(const RectTransform& rect, const ShownGraphic& state) {
    const Rect screen = state.Bounds();
    const Rect area = Intersection(rect.WorldRect(), Intersection(screen, state.Clip.value_or(screen)));
    return area.Width() > 0 && area.Height() > 0 && state.Alpha > Invisible ? std::optional(area) : std::nullopt;
}

Rect TouchAreaOf(const Graphic& graphic) {
    const RectTransform& rect = graphic.GetRect();
    const Rect world = rect.WorldRect();
    const Vec2 scale = world.Size() / glm::max(rect.LocalRect().Size(), Vec2(1e-6f));
    const Insets& more = graphic.RaycastPadding;
    return {world.Min - Vec2(more.Left, more.Bottom) * scale, world.Max + Vec2(more.Right, more.Top) * scale};
}

bool IsHit(const ShownGraphic& shown, Vec2 screen) {
    const Graphic& graphic = *shown.Target;
    return graphic.RaycastTarget && shown.BlocksRaycasts && (!shown.Clip || shown.Clip->Contains(screen)) &&
           (shown.Root->Space != CanvasSpace::Screen || shown.Bounds().Contains(screen)) &&
           graphic.IsHit(graphic.GetRect().ScreenToLocal(screen));
}

Graphic* Topmost(const std::vector<ShownGraphic>& shown, Vec2 screen) {
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const auto& item) { return IsHit(item, screen); });
    return hit == shown.rend() ? nullptr : hit->Target;
}

GameObject* TargetOf(const Graphic* hit) {
    if (!hit)
        return nullptr;
    if (GameObject* pressed = Handlers::Nearest<IPointerHandler>(&hit->GetObject()))
        return pressed;
    GameObject* dragged = Handlers::Nearest<IDragHandler>(&hit->GetObject());
    return dragged ? dragged : &hit->GetObject();
}

} // namespace

Rect ShownGraphic::Bounds() const {
    return ReachesSides ? Display::Stage() : Rect{{}, Display::ScreenSize()};
}

bool ShownGraphic::CoversScreen() const {
    if (!Target->IsOpaque || !Target->RaycastTarget || !BlocksRaycasts || Clip || Root->Space != CanvasSpace::Screen ||
        Alpha * Target->Color.A * Target->Tint().A < 1)
        return false;
    const Rect stage = Display::Stage();
    const Vec2 first = stage.Min + 0.5f, last = stage.Max - 0.5f;
    return std::ranges::all_of(
        std::array{first, Vec2(first.x, last.y), Vec2(last.x, first.y), last},
        [this](Vec2 pixel) { return Bounds().Contains(pixel) && Target->GetRect().ContainsScreenPoint(pixel); });
}

Mat4 ShownGraphic::ToCanvas(const Transform& transform) const {
    if (Root->Space == CanvasSpace::Screen)
        return transform.LocalToWorld();
    return glm::inverse(Root->GetTransform().LocalToWorld()) * transform.LocalToWorld();
}

Canvases::Canvases()
    : _fonts(std::make_unique<Fonts>()),
      _sprites(std::make_unique<SpriteLibrary>()),
      _renderer(std::make_unique<CanvasRenderer>()) {
    Display::Instance().Resized.Subscribe(this, [this] { LayOut(false); });
}

Canvases::~Canvases() = default;

Graphic* Canvases::Raycast(Vec2 screen) const {
    return Topmost(Shown(false), screen);
}

GameObject* Canvases::TargetAt(Vec2 screen) const {
    return TargetOf(Raycast(screen));
}

std::vector<ShownGraphic> Canvases::Shown(bool inWorld) const {
    std::vector<ShownGraphic> shown;
    for (Canvas* root : Roots())
        if ((root->Space == CanvasSpace::World) == inWorld)
            Collect(root->GetTransform(), {.Root = root}, shown);
    std::ranges::stable_sort(shown, {}, &ShownGraphic::SortingOrder);
    const auto cover = std::find_if(shown.rbegin(), shown.rend(), std::mem_fn(&ShownGraphic::CoversScreen));
    if (cover != shown.rend())
        shown.erase(shown.begin(), cover.base() - 1);
    return shown;
}

std::vector<ShownGraphic> Canvases::AsIfShown(GameObject& root) const {
    std::vector<ShownGraphic> shown;
    for (Transform* at = &root.GetTransform(); at; at = at->Parent())
        if (const RectTransform* rect = RectTransform::Find(*at); rect && rect->_canvas) {
            Collect(root.GetTransform(), {.Root = &rect->_canvas->RootCanvas()}, shown, true);
            break;
        }
    std::ranges::stable_sort(shown, {}, &ShownGraphic::SortingOrder);
    return shown;
}

void Canvases::PaintAhead(GameObject& root) {
    _renderer->PaintAhead(root);
}

std::vector<ScreenItem> Canvases::Describe() const {
    const std::vector<ShownGraphic> shown = Shown(false);
    std::vector<ScreenItem> items;
    for (const ShownGraphic& item : shown) {
        GameObject& object = item.Target->GetObject();
        const auto area = OnScreen(item.Target->GetRect(), item);
        if (!area)
            continue;
        if (item.Target->RaycastTarget &&
            (object.GetComponent<IPointerHandler>() || object.GetComponent<IDragHandler>())) {
            const auto* control = object.GetComponent<Selectable>();
            const Graphic* hit = Topmost(shown, area->Center());
            const bool isReached = TargetOf(hit) == &object;
            const Label* caption = object.GetComponentInChildren<Label>();
            items.push_back({&object, *area, caption ? caption->PlainText() : "", true,
                             isReached && (!control || control->AcceptsInput()), TouchAreaOf(*item.Target), isReached});
        } else if (const auto* label = dynamic_cast<Label*>(item.Target); label && label->Color.A > Invisible) {
            if (std::string text = label->PlainText(); !text.empty())
                items.push_back({&object, *area, std::move(text)});
        }
    }
    return items;
}

bool Canvases::IsCovered(const Graphic& graphic, Vec2 screen, std::span<const ShownGraphic> shown) {
    const auto own = std::ranges::find(shown, &graphic, &ShownGraphic::Target);
    if (own == shown.end())
        return false;
    const auto isParent = [&graphic](const GameObject& other) {
        for (const GameObject* link = graphic.GetObject().Parent(); link; link = link->Parent())
            if (link == &other)
                return true;
        return false;
    };
    return std::any_of(own + 1, shown.end(), [&](const ShownGraphic& item) {
        return IsHit(item, screen) && !isParent(item.Target->GetObject());
    });
}

std::optional<Rect> Canvases::VisibleArea(GameObject& object) const {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    const RectTransform* rect = RectTransform::Find(object.GetTransform());
    if (!rect || !canvas || !object.IsActiveInHierarchy() || canvas->RootCanvas().Space != CanvasSpace::Screen)
        return std::nullopt;

    std::vector<const RectTransform*> chain;
    for (const GameObject* link = &object; link; link = link->Parent())
        if (const RectTransform* linkRect = RectTransform::Find(link->GetTransform()))
            chain.insert(chain.begin(), linkRect);
    ShownGraphic state{.Root = &canvas->RootCanvas()};
    for (const RectTransform* link : chain)
        if (!Inherit(*link, state))
            return std::nullopt;
    return OnScreen(*rect, state);
}

// An outermost canvas whose last pass changed nothing is passed over until something its layout depends on may have
// changed: what its objects announce (sizes, texts, activity, what is added or goes), any change of the hierarchy, or a
// field of a label or group that it fitted or arranged, which they compare.
void Canvases::LayOut(bool hiddenToo) {
    PROFILE_SCOPE("Canvases.LayOut");
    const std::vector<const Transform*> unsettled = std::exchange(_unsettled, {});
    const auto isUnsettled = [&](const Canvas& root) {
        return !root._settled || root._top->ShapeVersion() != root._settledShape ||
               std::ranges::find(unsettled, root._top) != unsettled.end() ||
               std::ranges::find(_unsettled, root._top) != _unsettled.end() || root._watched.HasChanged();
    };
    for (Canvas* root : Roots())
        Guarded([&] {
            root->FitToScreen();
            if (hiddenToo || isUnsettled(*root)) {
                root->_settledShape = root->_top->ShapeVersion();
                root->_watched = {};
                RectTransform::LayOut(root->GetTransform(), hiddenToo, &root->_watched);
                root->_settled = true;
                ++root->_passes;
            }
        });
}

void Canvases::Unsettle(const Transform& transform) {
    Canvases* canvases = TryInstance();
    if (!canvases)
        return;
    ++canvases->_announcements;
    const Transform* top = &transform;
    while (top->Parent())
        top = top->Parent();
    if (canvases->_unsettled.empty() || canvases->_unsettled.back() != top)
        canvases->_unsettled.push_back(top);
}

// Even from one pass to the next while nothing waits for it; odd while something does, and then different with every
// announcement. A pass lays out again what the hierarchy's shape or the announcements made wait, as `LayOut` does. A
// canvas moved into another hierarchy, or under another canvas, is as the last pass found it until the next one:
// whatever moved it changed the shape of its hierarchy, unless it has another top by now. One that a new canvas may
// hold waits too, and one that the pass found held by another waits from then on.
std::uint64_t Canvas::LayoutVersion() const {
    const Canvases* canvases = Canvases::TryInstance();
    if (!canvases)
        return 0;
    const bool isMoved = canvases->_outermostAt != Transform::ParentingVersion() &&
                         (!canvases->_outermostAt || &GetTransform().Root() != _top);
    const bool isWaited = !_settled || isMoved || _top->ShapeVersion() != _settledShape ||
                          std::ranges::find(canvases->_unsettled, _top) != canvases->_unsettled.end();
    return isWaited ? std::uint64_t(canvases->_announcements) << 1 | 1 : std::uint64_t(_passes) << 1;
}

// Which canvases are outermost changes only when a canvas is added, when an outermost one goes or when objects are
// moved, so the others are not asked again in every frame; whether they are active is.
std::vector<Canvas*> Canvases::Roots() const {
    if (_outermostAt != Transform::ParentingVersion() ||
        !std::ranges::all_of(_outermost, &Ref<Canvas>::operator bool)) {
        std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
        const std::vector<Ref<Canvas>> before = std::exchange(_outermost, {});
        for (const Ref<Canvas>& canvas : _canvases)
            if (!canvas->Outer()) {
                // One that was held by another until now has its layout done again as it may have missed what was
                // announced in the meantime; so has one that is now under another root.
                const Transform* top = &canvas->GetTransform().Root();
                if (canvas->_top != top || std::ranges::find(before, canvas) == before.end())
                    canvas->_settled = false;
                canvas->_top = top;
                _outermost.push_back(canvas);
            }
        for (const Ref<Canvas>& canvas : before)
            if (canvas && std::ranges::find(_outermost, canvas) == _outermost.end())
                canvas->_settled = false;
        _outermostAt = Transform::ParentingVersion();
    }
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : _outermost)
        if (canvas->GetObject().IsActiveInHierarchy())
            roots.push_back(canvas.Get());
    return roots;
}

/// Applies what an object passes on to itself and its descendants; false when it hides them.
bool Canvases::Inherit(const RectTransform& rect, ShownGraphic& state, bool asIfShown) {
    if (const Canvas* canvas = rect._canvas.Get()) {
        if (!canvas->IsEnabled() && !asIfShown)
            return false;
        if (canvas->_sortingOrder) {
            state.SortingOrder = *canvas->_sortingOrder;
            state.Clip.reset();
        }
    }
    if (const CanvasGroup* group = rect._group.Get(); group && group->IsEnabled()) {
        state.Alpha *= asIfShown ? 1 : Clamp01(group->Alpha);
        state.BlocksRaycasts &= group->BlocksRaycasts;
    }
    state.ReachesSides |= rect.ReachesSides && state.Root->Space == CanvasSpace::Screen;
    if (rect.ClipsChildren) {
        const Mat4 toCanvas = state.ToCanvas(rect.GetTransform());
        const Vec2 a = toCanvas * Vec4(rect._local.Min, 0, 1), b = toCanvas * Vec4(rect._local.Max, 0, 1);
        const Rect own{glm::min(a, b), glm::max(a, b)};
        state.Clip = Intersection(own, state.Clip.value_or(own));
    }
    return true;
}

void Canvases::Collect(Transform& transform, ShownGraphic state, std::vector<ShownGraphic>& shown, bool asIfShown) {
    if (const RectTransform* rect = RectTransform::Find(transform)) {
        if (!Inherit(*rect, state, asIfShown))
            return;
        state.Target = rect->_graphic.Get();
        if (state.Target && state.Target->IsEnabled())
            shown.push_back(state);
    }
    for (Transform* child : transform.Children())
        if (child->GetObject().IsActiveSelf())
            Collect(*child, state, shown, asIfShown);
}

} // namespace QuorvexGames::Engine
