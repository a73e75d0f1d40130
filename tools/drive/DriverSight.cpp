/*
 * Turns a name or a quoted caption into a point on the screen, and lists what the canvases show as
 * text. Names are sought through the whole scene tree, captions among the items the canvases
 * describe; both give sightings, from which Locate picks one that a touch would reach. Require is
 * the same search for callers that cannot go on without a result.
 */
#include "drive/Driver.h"

#include "drive/Glance.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"

namespace QuorvexGames::Drive {

namespace {

struct Sighting {
    GameObject* Object;
    Vec2 Point;
};

std::optional<Vec2> PointOnScreen(GameObject& object) {
    // Canvas objects have a visible rectangle to ask for, while objects in the world have to be
    // projected through the cameras.
    if (object.GetComponent<RectTransform>()) {
        const auto area = Canvases::Instance().VisibleArea(object);
        return area ? std::optional(area->Center()) : std::nullopt;
    }
    std::optional<Vec2> seen; // By the last camera that sees it, which draws on top.
    for (const Camera* camera : Renderer::Instance().Cameras()) {
        const Vec3 point = camera->WorldToScreenPoint(object.GetTransform().Position());
        // A camera counts if it draws the object's layer, has the point in front of it (z above 0)
        // and shows it inside its own part of the screen.
        if (Layers::Contains(camera->CullingMask, object.Layer()) && point.z > 0 && camera->PixelRect().Contains(point))
            seen = point;
    }
    return seen;
}

void FindObjects(const std::vector<Transform*>& among, std::string_view name, std::vector<Sighting>& found) {
    for (const Transform* transform : among) {
        GameObject& object = transform->GetObject();
        // An inactive object hides its whole branch, so its children are skipped too.
        if (!object.IsActiveSelf())
            continue;
        if (PathEndsWith(&object, name))
            if (const auto point = PointOnScreen(object))
                found.push_back({&object, *point});
        // The search goes on below a match, so a parent is listed before its children of the same
        // name.
        FindObjects(transform->Children(), name, found);
    }
}

/// Whole texts, or failing those, texts that contain it.
std::vector<Sighting> FindTexts(std::string_view text) {
    std::vector<Sighting> whole, partial;
    for (const ScreenItem& item : Canvases::Instance().Describe())
        if (item.Text.find(text) != std::string::npos)
            (item.Text == text ? whole : partial).push_back({item.Object, item.Area.Center()});
    return whole.empty() ? partial : whole;
}

bool IsReachable(const Sighting& sighting) {
    const GameObject* target = Canvases::Instance().TargetAt(sighting.Point);
    const Transform& wanted = sighting.Object->GetTransform();
    // The touch may land on a relative: a label is reached through the button around it, and a
    // panel through a child that takes the touch.
    return target && (wanted.IsWithin(target->GetTransform()) || target->GetTransform().IsWithin(wanted));
}

} // namespace

std::optional<Vec2> Driver::Locate(std::string_view name) const {
    std::vector<Sighting> found;
    // The length test keeps a lone quote from serving as both ends; "OK" with its quotes has four
    // characters, of which the middle two are sought.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        found = FindTexts(name.substr(1, name.size() - 2));
    else
        FindObjects(Scene::Instance().Roots(), name, found);
    if (found.empty())
        return std::nullopt;
    // Searched from the back, so the last reachable sighting wins. If none is reachable the last
    // one is still returned: a result means visible, not pressable.
    const auto reachable = std::find_if(found.rbegin(), found.rend(), IsReachable);
    return reachable == found.rend() ? found.back().Point : reachable->Point;
}

Vec2 Driver::Require(std::string_view name) const {
    if (const auto point = Locate(name))
        return *point;
    throw StepFailed(fmt::format("{} is not on the screen", name));
}

std::string Driver::Dump() const {
    std::string lines;
    for (const ScreenItem& item : Canvases::Instance().Describe()) {
        auto* label = item.Object->GetComponent<Label>();
        std::string text = item.Text;
        // Keeps each item on one line of the dump.
        std::ranges::replace(text, '\n', ' ');
        // A control that takes touches beyond its rectangle tells how far.
        const Vec2 touch = item.TouchArea.Size();
        // The half unit absorbs rounding: for a width of 100, a touch width of 100.4 is not
        // reported, but 101 is.
        const std::string padded = item.IsControl && glm::any(glm::greaterThan(touch, item.Area.Size() + 0.5f))
                                       ? fmt::format(" (touch {:.0f}x{:.0f})", touch.x, touch.y)
                                       : "";
        const Vec2 corner = Display::Instance().ScreenToWindow({item.Area.Min.x, item.Area.Max.y});
        lines += fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}{}{}{}\n", item.Object->Path(), corner.x, corner.y,
                             item.Area.Width(), item.Area.Height(),
                             item.IsControl ? (item.IsPressable ? " (control)" : " (blocked control)") : "", padded,
                             label && label->Overflows() ? " (overflows)" : "", text.empty() ? "" : " \"" + text + '"');
    }
    return lines;
}

} // namespace QuorvexGames::Drive
