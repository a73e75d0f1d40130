#pragma once

#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace QuorvexGames::Engine {

struct Cluster;

/// A text broken into lines for a box. It depends on no screen and needs no drawing.
struct TextLayout {
    static constexpr float IconSize = 1.2f; ///< In ems.

    struct Piece {
        const Cluster* Ink = nullptr; ///< Null for a space or an icon.
        std::string Icon;
        std::optional<Color> Tint;
        int Index = 0;     ///< Of its first character.
        Vec2 Pen;          ///< On the baseline, from the top left corner of `Size`.
        float Advance = 0; ///< In ems.
    };

    std::vector<Piece> Pieces;
    Vec2 Size;
    float FontSize = 0;
    float CapHeight = 0; ///< At `FontSize`.
    int CharacterCount = 0;
    bool Overflows = false;

    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);
};

} // namespace QuorvexGames::Engine
