#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuorvexGames::Engine {

/// Distances from the four edges of a rectangle.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    bool operator==(const Insets&) const = default;
};

/// Pixels with premultiplied alpha, the top row first.
struct Bitmap {
    IVec2 Size;
    std::vector<glm::u8vec4> Pixels;

    Bitmap() = default;
    explicit Bitmap(IVec2 size) : Size(size), Pixels(size_t(size.x) * size_t(size.y)) {}
    glm::u8vec4& At(int x, int y) { return Pixels[size_t(y * Size.x + x)]; }
    const glm::u8vec4& At(int x, int y) const { return Pixels[size_t(y * Size.x + x)]; }
};

/// How a sprite is made: it is painted when first drawn, at the resolution that the screen needs.
struct SpriteArt {
    Vec2 Size;     ///< Canvas units.
    Insets Border; ///< With a border it is drawn in nine slices, of which the corners keep their size.
    std::function<Bitmap(IVec2 pixels)> Paint;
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
    static Sprite FromSvg(std::string elements, Vec2 size, Insets border = {});

    /// Whether there is an icon file of that name.
    static bool Exists(const std::string& name);

    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const Sprite& other) const { return Name == other.Name; }
};

} // namespace QuorvexGames::Engine
