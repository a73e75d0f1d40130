#pragma once

#include "engine/canvas/Canvases.h"

#include <span>

namespace QuorvexGames::Drive {

/// Whether `end` is the object's name or the end of its path.
bool PathEndsWith(const Engine::GameObject* object, std::string_view end);

/// What could be pressed at one moment. It does not outlive the frame.
class Glance {
public:
    Glance();

    /// The middle of the first control of that name, or with that "caption", that a touch would press.
    std::optional<Engine::Vec2> Control(std::string_view name) const;
    /// The first of those names that `Control` finds.
    std::optional<std::string_view> FirstOf(std::span<const std::string_view> names) const;
    /// Whether that control can be pressed and shows that something waits behind it.
    bool HasBadge(std::string_view name) const;
    /// Nothing can be pressed at all.
    bool IsEmpty() const { return std::ranges::none_of(_items, &Engine::ScreenItem::IsPressable); }
    /// Where a tutorial's hand is tapping.
    std::optional<Engine::Vec2> Hand() const;

private:
    const Engine::ScreenItem* Find(std::string_view name) const;

    std::vector<Engine::ScreenItem> _items;
};

} // namespace QuorvexGames::Drive
