/*
 * Finds the art for a sprite by its name and keeps it, reading an SVG icon when the sprite brings
 * no art of its own. Get fills the entry's art on first use, and AlphaAt adds a small painted
 * sample to the same entry to look up opacity. Icons are painted through PaintSvg, which yields
 * colours already multiplied by their alpha.
 */
#include "engine/canvas/draw/SpriteLibrary.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Picture.h"

#include <SDL_image.h>

namespace QuorvexGames::Engine {

namespace {

// Height of the sample in pixels; the width follows from the shape of the art.
constexpr int SampleSize = 64;

/// From the `viewBox` of an icon file.
Vec2 SizeOf(const std::string& document) {
    // A document with viewBox="0 0 48 24" gives 48 by 24. Zero or negative sizes are refused, as
    // AlphaAt divides by the height.
    Vec2 size;
    const std::size_t at = document.find("viewBox=\"");
    if (at == document.npos || std::sscanf(&document[at], "viewBox=\"0 0 %f %f", &size.x, &size.y) != 2 ||
        !(size.x > 0 && size.y > 0))
        Fail("it has no viewBox from 0 0");
    return size;
}

/// From the attribute `data-border="LEFT TOP RIGHT BOTTOM"` of a file that is to be sliced.
Insets BorderOf(const std::string& document) {
    Insets border;
    // Without the attribute the border stays as Insets starts out; with it, all four numbers must
    // be there.
    const std::size_t at = document.find("data-border=");
    if (at != document.npos && std::sscanf(&document[at], "data-border=\"%f %f %f %f", &border.Left, &border.Top,
                                           &border.Right, &border.Bottom) != 4)
        Fail("its data-border is not four numbers");
    return border;
}

SpriteArt LoadIcon(const std::string& name) {
    try {
        const std::string document = Assets::Read(IconFile(name));
        // The closure holds its own copy of the document, so the icon can be painted again in
        // another size without reading the file.
        return {.Size = SizeOf(document), .Border = BorderOf(document), .Paint = [document](IVec2 pixels) {
                    return PaintSvg(document, pixels);
                }};
    } catch (const std::exception& error) {
        Log::Error("Icon \"{}\": {}", name, error.what());
        return {.Size{1, 1}, .MaxResolution = 1, .Paint = [](IVec2 pixels) { return Picture(pixels); }};
    }
}

} // namespace

const SpriteArt& SpriteLibrary::Get(const Sprite& sprite) {
    // The first sprite to come with a name settles the art for that name.
    Entry& entry = _entries[sprite.Name];
    if (!entry.Art)
        entry.Art = sprite.Art ? sprite.Art : std::make_shared<const SpriteArt>(LoadIcon(sprite.Name));
    return *entry.Art;
}

float SpriteLibrary::AlphaAt(const Sprite& sprite, Vec2 point) {
    const SpriteArt& art = Get(sprite);
    auto& sample = _entries[sprite.Name].Sample;
    // Art of 48 by 24 gives a sample of 128 by 64. Rounding up leaves very narrow art at least one
    // pixel wide.
    if (!sample)
        sample = std::make_shared<const Picture>(art.Paint(glm::ceil(art.Size / art.Size.y * float(SampleSize))));
    // Picture rows run downwards, so y is flipped. The clamp takes in the far edge: x = 1 in a
    // sample 128 wide gives column 128, which becomes 127.
    const IVec2 pixel = glm::clamp(IVec2(Vec2(point.x, 1 - point.y) * Vec2(sample->Size)), IVec2(0), sample->Size - 1);
    return float(sample->At(pixel.x, pixel.y).A) / 255;
}

std::string IconFile(const std::string& name) {
    return "icons/" + name + ".svg";
}

Picture PaintSvg(const std::string& document, IVec2 pixels) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(document.data(), int(document.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), pixels.x, pixels.y), SDL_FreeSurface);
    if (!surface)
        Fail("Cannot paint a vector picture: {}", IMG_GetError());

    Picture picture(pixels);
    for (int y = 0; y < std::min(pixels.y, surface->h); ++y) {
        // Steps by the pitch, in bytes, since a surface may pad its rows.
        const auto* row =
            reinterpret_cast<const Rgba8*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < std::min(pixels.x, surface->w); ++x) {
            // Adding 127 rounds to the nearest value: channel 100 at alpha 130 gives 13127 / 255 =
            // 51, where plain division would give 50.
            const auto times = [alpha = row[x].A](int channel) { return std::uint8_t((channel * alpha + 127) / 255); };
            picture.At(x, y) = {times(row[x].R), times(row[x].G), times(row[x].B), row[x].A};
        }
    }
    return picture;
}

} // namespace QuorvexGames::Engine
