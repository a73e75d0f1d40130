#pragma once

#include "engine/render/gpu/Texture.h"

#include <string>

namespace QuorvexGames::Engine {

/// How a mesh's own colours are finished. Renderers share one: copy it before changing it for a single object.
struct Material {
    std::string Name;
    Color Tint;                   ///< Multiplies the colours. An alpha below 1 makes the mesh translucent.
    Color Flash = Color::Clear(); ///< Covers the lit colours, as far as its alpha says.
    float Gloss = 0;              ///< Strength of the sun's highlight.
    bool Unlit = false;
    bool Additive = false; ///< Adds light and hides nothing.

    /// Replaces the colours that a model's palette marks as paint.
    TexturePtr Pattern;
    float PatternSize = 6;       ///< Units of the model that one repeat covers.
    Vec2 PatternOffset;          ///< In repeats.
    Color Trim = Color::Clear(); ///< Beside a pattern, it covers the colours that are marked as trim.

    /// The shared material of that name in assets/materials/; "default" changes nothing. Throws when there is none.
    static std::shared_ptr<Material> Named(std::string_view name);
    static bool Exists(std::string_view name);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace QuorvexGames::Engine
