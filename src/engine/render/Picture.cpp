/*
 * Copies, shrinks and saves pictures held as rows of pixels without gaps, so that a pixel's index
 * is y * width + x. `Paste` and `Part` check the whole rectangle before they copy, and fail rather
 * than clip.
 */
#include "engine/render/Picture.h"

#include "engine/base/Log.h"

#include <SDL_image.h>

namespace QuorvexGames::Engine {

void Picture::Paste(const Picture& source, IVec2 corner) {
    const IVec2 end = corner + source.Size;
    if (corner.x < 0 || corner.y < 0 || end.x > Size.x || end.y > Size.y)
        Fail("A picture of {}x{} does not fit at {}, {}", source.Size.x, source.Size.y, corner.x, corner.y);
    for (std::ptrdiff_t y = 0; y < source.Size.y; ++y)
        std::copy_n(source.Pixels.begin() + y * source.Size.x, source.Size.x,
                    Pixels.begin() + (corner.y + y) * Size.x + corner.x);
}

Picture Picture::Part(IVec2 corner, IVec2 size) const {
    const IVec2 end = corner + size;
    if (corner.x < 0 || corner.y < 0 || end.x > Size.x || end.y > Size.y)
        Fail("{}x{} at {}, {} is not within a picture of {}x{}", size.x, size.y, corner.x, corner.y, Size.x, Size.y);
    Picture part(size);
    for (std::ptrdiff_t y = 0; y < size.y; ++y)
        std::copy_n(Pixels.begin() + (corner.y + y) * Size.x + corner.x, size.x, part.Pixels.begin() + y * size.x);
    return part;
}

Picture Picture::Halved() const {
    // An odd last column or row is dropped: 5x3 becomes 2x1.
    Picture half(Size / 2);
    for (int y = 0; y < half.Size.y; ++y)
        for (int x = 0; x < half.Size.x; ++x)
            for (const auto channel : {&Rgba8::R, &Rgba8::G, &Rgba8::B, &Rgba8::A}) {
                const int sum = At(2 * x, 2 * y).*channel + At(2 * x + 1, 2 * y).*channel +
                                At(2 * x, 2 * y + 1).*channel + At(2 * x + 1, 2 * y + 1).*channel;
                // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42 and give 11.
                half.At(x, y).*channel = std::uint8_t((sum + 2) / 4);
            }
    return half;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<Rgba8> straight = Pixels;
    // Divides the colours by their alpha, as PNG stores them unmultiplied: 64 at an alpha of 128
    // becomes 127. An alpha of 255 would change nothing and 0 cannot be divided by. The limit
    // catches colours brighter than their alpha, which would wrap around in a byte.
    for (Rgba8& pixel : straight)
        if (pixel.A != 0 && pixel.A != 255)
            for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
                *channel = std::uint8_t(std::min(255, *channel * 255 / pixel.A));

    // The surface borrows the pixels of `straight`, which is declared earlier and so outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), Size.x, Size.y, 32, Size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        Fail("Cannot write {}: {}", file.string(), SDL_GetError());
}

} // namespace QuorvexGames::Engine
