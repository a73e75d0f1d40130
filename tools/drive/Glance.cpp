/*
 * Answers questions about the controls on the screen from a list of items taken once, at
 * construction. Control, FirstOf and HasBadge share Find, so they agree on what counts as
 * pressable. Badges and the tutorial's hand are graphics rather than controls, and are read from
 * the canvases at the time of the call.
 */
#include "drive/Glance.h"

#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"

namespace QuorvexGames::Drive {

using namespace Engine;

// Compares from the end upwards: for "LowerButtons/Battle" the object must be named Battle and its
// parent LowerButtons. The slash test rejects half names, so an object Open does not match
// "ReOpen".
bool PathEndsWith(const GameObject* object, std::string_view end) {
    if (!object || !end.ends_with(object->Name))
        return false;
    end.remove_suffix(object->Name.size());
    return end.empty() || (end.back() == '/' && PathEndsWith(object->Parent(), end.substr(0, end.size() - 1)));
}

Glance::Glance() : _items(Canvases::Instance().Describe()) {}

const ScreenItem* Glance::Find(std::string_view name) const {
    for (const ScreenItem& item : _items)
        if (item.IsPressable &&
            (PathEndsWith(item.Object, name) || (name.starts_with('"') && name == '"' + item.Text + '"')))
            return &item;
    return nullptr;
}

std::optional<Vec2> Glance::Control(std::string_view name) const {
    const ScreenItem* control = Find(name);
    return control ? std::optional(control->Area.Center()) : std::nullopt;
}

std::optional<std::string_view> Glance::FirstOf(std::span<const std::string_view> names) const {
    // The order of the names decides, not the order of the items on the screen.
    const auto name = std::ranges::find_if(names, [this](std::string_view name) { return Find(name); });
    return name == names.end() ? std::nullopt : std::optional(*name);
}

bool Glance::HasBadge(std::string_view name) const {
    const ScreenItem* control = Find(name);
    return control && std::ranges::any_of(Canvases::Instance().Shown(false), [&](const ShownGraphic& shown) {
               return shown.Target->GetObject().Name == "Badge" &&
                      shown.Target->GetTransform().IsWithin(control->Object->GetTransform());
           });
}

std::optional<Vec2> Glance::Hand() const {
    for (const ShownGraphic& shown : Canvases::Instance().Shown(false))
        if (const GameObject& object = shown.Target->GetObject(); PathEndsWith(&object, "Tap/Hand"))
            return Vec2(object.Parent()->GetTransform().Position());
    // Reached when no hand is shown, which callers take as having nothing to follow.
    return std::nullopt;
}

} // namespace QuorvexGames::Drive
