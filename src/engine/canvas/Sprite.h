#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace QuorvexGames::Engine {

class Texture;
struct ModelPicture;
struct Picture;

/// Distances from the four edges of a rectangle.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    bool operator==(const Insets&) const = default;
};

/// How a sprite is made: it is painted when first drawn, at the resolution that the screen needs.
struct SpriteArt {
    Vec2 Size;                ///< Canvas units.
    Insets Border;            ///< With a border it is drawn in nine slices, of which the corners keep their size.
    float MaxResolution = 16; ///< Pixels to a unit of `Size`; keep it low for what is soft and large.
    std::function<Picture(IVec2 pixels)> Paint;
};

/// A picture for canvases, known by its name; cheap to copy. In a file it is the name, or "" for none.
struct Sprite {
    std::string Name;
    std::shared_ptr<const SpriteArt> Art; ///< Empty: the file assets/icons/NAME.svg.

    Sprite() = default;
    Sprite(std::string name) : Name(std::move(name)) {}
    Sprite(const char* name) : Name(name) {}
    /// The name tells pictures apart: two of one name must look the same.
    Sprite(std::string name, SpriteArt art);
    /// From the elements inside an SVG document of that size.
    static Sprite FromSvg(const std::string& elements, Vec2 size, Insets border = {}, float maxResolution = 16);
    /// A still of models, at most as sharp as the picture's own size.
    static Sprite FromModels(std::string name, const ModelPicture& picture);
    /// One model by its name, in the default view.
    static Sprite FromModel(const std::string& model);

    /// For names from configuration files: an icon, or "model:NAME". Throws when there is no such thing.
    static Sprite Named(std::string_view name);

    /// For a renderer in the world; painted when it is first drawn.
    std::shared_ptr<Texture> ToTexture(int height = 128) const;

    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const Sprite& other) const { return Name == other.Name; }
};

} // namespace QuorvexGames::Engine
