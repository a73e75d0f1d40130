#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <vector>

namespace QuorvexGames::Engine {

/// One pixel or vertex colour as the graphics library takes it.
struct Rgba8 {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    static Rgba8 From(Color color) { return {Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A)}; }
    static Rgba8 Premultiplied(Color c) { return From({c.R * c.A, c.G * c.A, c.B * c.A, c.A}); }
    static std::uint8_t Byte(float value) { return std::uint8_t(Clamp01(value) * 255 + 0.5f); }
    bool operator==(const Rgba8&) const = default;
};

/// Pixels in memory, with premultiplied alpha, row by row from the top.
struct Picture {
    IVec2 Size;
    std::vector<Rgba8> Pixels;

    Picture() = default;
    explicit Picture(IVec2 size, Rgba8 fill = {}) : Size(size), Pixels(std::size_t(size.x) * size.y, fill) {}

    Rgba8& At(int x, int y) { return Pixels[std::size_t(y) * Size.x + x]; }
    Rgba8 At(int x, int y) const { return Pixels[std::size_t(y) * Size.x + x]; }
    /// Copies `source` so that its top left pixel lands on `corner`; it must fit.
    void Paste(const Picture& source, IVec2 corner);
    /// A copy of the pixels from `corner`; they must lie within.
    Picture Part(IVec2 corner, IVec2 size) const;
    /// Half as wide and high, each pixel the mean of four.
    Picture Halved() const;
    /// Throws, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace QuorvexGames::Engine
