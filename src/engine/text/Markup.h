#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Rich text: `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or `<color=yellow>` up to `</color>`, `<sprite=NAME>` for an icon
/// within the line, and `<lt>` for "<". Anything else is shown as it stands.
namespace QuorvexGames::Engine::Markup {

/// `text` such that it shows literally within rich text: for whatever a player typed.
std::string Escape(std::string_view text);
/// What is left of rich text without its colours and icons.
std::string Strip(std::string_view text);
/// In `#RRGGBB`, or in `#RRGGBBAA` when the colour is translucent.
std::string Colored(std::string_view text, Color color);
std::string Icon(std::string_view sprite);

struct Character {
    char32_t Code;
    std::optional<Color> Tint;
    std::string Sprite; ///< Not empty for an icon.
};

std::vector<Character> Parse(std::string_view text, bool richText);

} // namespace QuorvexGames::Engine::Markup
