#pragma once

#include "engine/base/Math.h"

namespace QuorvexGames::Engine {

/// Whatever a face lacks is taken from the fallback faces, which cover Cyrillic, Greek, Arabic, Hebrew, Thai and Hindi.
enum class Font { Body, Bold, Heading };

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are canvas units.
struct TextStyle {
    Font Face = Font::Body;
    float Size = 36;
    float MinSize = 0; ///< Above 0, a text that does not fit shrinks down to this; a single line then ends in "…".
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wrap = false;
    bool RichText = true;    ///< See `Markup`.
    float LineHeight = 1.2f; ///< Times the size.
    float Outline = 0;       ///< Its width.
    float Shadow = 0;        ///< How far the outline is drawn out downwards.
    Color OutlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

} // namespace QuorvexGames::Engine
