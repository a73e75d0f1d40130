#pragma once

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"

#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

struct Swatch;
using Palette = OrderedMap<std::string, Swatch>;

/// A colour and how it takes the light.
struct Swatch {
    Color Base;
    float Shade = 1;      ///< Darkens it, and a pattern that replaces it.
    bool Glows = false;   ///< Ignores the light.
    bool IsPaint = false; ///< A material's pattern replaces it.
    bool IsGlossy = false;
    bool IsTrim = false; ///< A material's trim colour replaces it.

    /// From "#RRGGBB" or a name in `palette` (or else in `fallback`), followed by any of "glow", "paint", "trim",
    /// "gloss", "dark", "light" and an opacity such as "0.5". Throws on anything else.
    static Swatch Parse(std::string_view text, const Palette& palette = {}, const Palette& fallback = {});

    Color Shaded() const { return Base * Color{Shade, Shade, Shade, 1}; }
};

} // namespace QuorvexGames::Engine
