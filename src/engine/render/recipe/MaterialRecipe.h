#pragma once

#include "engine/render/Material.h"
#include "engine/storage/Record.h"

namespace QuorvexGames::Engine {

enum class PatternKind { None, Weave, Patches, Pixels, Scales, Honeycomb, Rosettes, Cells, Stripes, Circuit, Plates };
ENUM_NAMES(PatternKind, None, Weave, Patches, Pixels, Scales, Honeycomb, Rosettes, Cells, Stripes, Circuit, Plates)

/// A material as assets/materials/ gives it.
struct MaterialRecipe {
    Color Tint;
    Color Flash = Color::Clear();
    float Gloss = 0;
    bool Unlit = false, Additive = false;
    PatternKind Pattern = PatternKind::None;
    std::vector<std::string> Colors; ///< Of the pattern: its ground, its marks, and a second tone. They may glow.
    float PatternSize = 6;
    Color Trim = Color::Clear();

    RECORD(MaterialRecipe, (), Tint, Flash, Gloss, Unlit, Additive, Pattern, Colors, PatternSize, Trim)

    void Validate() const;
    MaterialPtr Build(std::string_view name) const;
};

} // namespace QuorvexGames::Engine
