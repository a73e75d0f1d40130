/*
 * Measures and paints text through SDL_ttf. A character is given a face, then a cluster with its
 * advance, then kerning against its neighbour, all measured at one large size and kept in ems.
 * `Paint` draws a cluster at a real pixel size through a second handle of the same face, and
 * `Outlined` thickens the result. Clusters and kerning stay cached as long as the object lives;
 * the kerning is keyed by the clusters' addresses, so no cluster may be removed from its map or
 * copied before it is passed to `Kerning`.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

namespace QuorvexGames::Engine {

namespace {

/// Text is measured once, at this many pixels to the em, so that a layout is the same on every screen.
constexpr int MeasuringSize = 512;

struct FaceFile {
    const char* File;
    const char* Script = nullptr; ///< Of a face for one script, whose letters are those from `First` to `Last`.
    char32_t First = 0, Last = 0;
};

/// The first three are in the order of `Font`.
constexpr FaceFile Files[] = {
    {"Inter-SemiBold.otf"},
    {"Inter-ExtraBold.otf"},
    {"LeagueSpartan-Black.otf"},
    {"NotoSansArabic-Bold.ttf", "Arab", 0x0600, 0x077F},
    {"NotoSansHebrew-Bold.ttf", "Hebr", 0x0590, 0x05FF},
    {"NotoSansThai-Bold.ttf", "Thai", 0x0E00, 0x0E7F},
    {"NotoSansDevanagari-Bold.ttf", "Deva", 0x0900, 0x097F},
};

using FontHandle = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;

FontHandle Load(const FaceFile& file) {
    const auto path = Assets::Path(std::string("fonts/") + file.File);
    FontHandle font(TTF_OpenFont(path.c_str(), MeasuringSize));
    if (!font)
        Fail("{}: {}", path.string(), TTF_GetError());
    // Hinting would fit the outlines to the pixel grid, and advances measured at one size would
    // then scale less exactly to another.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    TTF_SetFontScriptName(font.get(), file.Script ? file.Script : "Latn");
    return font;
}

struct Metrics {
    int Left = 0, Top = 0, Advance = 0;
};

// The fields keep their zeros if the library cannot give the glyph's metrics.
Metrics MetricsOf(TTF_Font* font, char32_t code) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, code, &metrics.Left, nullptr, nullptr, &metrics.Top, &metrics.Advance);
    return metrics;
}

int WidthOf(TTF_Font* font, std::u32string_view text) {
    int width = 0;
    TTF_SizeUTF8(font, Utf8::Encode(text).c_str(), &width, nullptr);
    return width;
}

void SetDirection(TTF_Font* font, bool rightToLeft) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

// Colour is premultiplied by alpha, so all four channels are equal.
Rgba8 White(std::uint8_t alpha) {
    return {alpha, alpha, alpha, alpha};
}

/// The inked part of a rendered line, with a clear pixel all round.
ClusterPicture Crop(const SDL_Surface& surface, IVec2 origin) {
    // The pitch is in bytes and a pixel takes four, hence the division; alpha is the top byte of
    // each pixel.
    const auto alpha = [&](int x, int y) {
        return std::uint8_t(static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24);
    };
    // The bounds start inside out, so a surface without ink leaves `max` at -1 and gives an empty
    // picture.
    IVec2 min(surface.w, surface.h), max(-1);
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (alpha(x, y))
                min = glm::min(min, {x, y}), max = glm::max(max, {x, y});
    if (max.x < 0)
        return {};

    // Both bounds are inclusive: ink from column 4 to 9 is 6 wide and the picture 8. A pen at
    // column 0 moves to 0 - 4 + 1 = -3, left of the picture.
    ClusterPicture cropped{Picture(max - min + 3), origin - min + 1};
    for (int y = min.y; y <= max.y; ++y)
        for (int x = min.x; x <= max.x; ++x)
            cropped.Ink.At(x - min.x + 1, y - min.y + 1) = White(alpha(x, y));
    return cropped;
}

} // namespace

struct Fonts::Face {
    FontHandle Measuring;
    FontHandle Painting; ///< Apart, because a change of size drops what the library has cached.
};

Fonts::Fonts() : _faces(std::size(Files)) {
    if (TTF_Init() != 0)
        Fail("Cannot start the font library: {}", TTF_GetError());
}

// The fonts must be closed while the library still runs; left to the member's own destruction,
// they would be closed after `TTF_Quit`.
Fonts::~Fonts() {
    _faces.clear();
    TTF_Quit();
}

void Fonts::OpenAll() {
    for (int face = 0; face < int(std::size(Files)); ++face)
        Open(face);
}

// `face` is an index into `Files`. Only the measuring handle is loaded here; the painting one
// waits for the first `Paint`.
Fonts::Face& Fonts::Open(int face) {
    if (!_faces[face])
        _faces[face] = std::make_unique<Face>(Face{Load(Files[face])});
    return *_faces[face];
}

int Fonts::FaceFor(Font font, char32_t code) {
    if (code < 0x7F)
        return int(font);
    // Faces without a script have the range 0 to 0, which no code that gets this far can match.
    for (int face = 0; face < int(std::size(Files)); ++face)
        if (code >= Files[face].First && code <= Files[face].Last)
            return face;
    // A character that the asked font lacks falls back to the bold face.
    return TTF_GlyphIsProvided32(Open(int(font)).Measuring.get(), code) ? int(font) : int(Font::Bold);
}

bool Fonts::IsShaped(int face) {
    return Files[face].Script != nullptr;
}

const Cluster& Fonts::GetCluster(int face, std::u32string text, bool rightToLeft) {
    // Direction counts only for shaped faces, so an "A" in either kind of text is one cluster,
    // measured once.
    std::tuple key{face, text, rightToLeft && IsShaped(face)};
    if (const auto known = _clusters.find(key); known != _clusters.end())
        return known->second;

    TTF_Font* font = Open(face).Measuring.get();
    SetDirection(font, get<bool>(key));
    // A shaped word is measured whole, since its letters change each other's width. Otherwise the
    // first character alone counts, so `text` must not be empty. A width of 256 gives 0.5 em.
    const int advance = IsShaped(face) ? WidthOf(font, text) : MetricsOf(font, text.front()).Advance;
    return _clusters[key] = {face, std::move(text), get<bool>(key), float(advance) / MeasuringSize};
}

// The library tells a pair's kerning only through the width of a shaped text. Two stems, against which nothing kerns,
// keep the pair's own side bearings out of that width.
float Fonts::Kerning(const Cluster& left, const Cluster& right) {
    const auto isLetter = [](char32_t code) { return code > 0x7F || std::isalpha(int(code)); };
    // Pairs from different faces, shaped words and pairs without a letter, such as "11", are never
    // kerned.
    if (left.Face != right.Face || IsShaped(left.Face) || !(isLetter(left.Text[0]) || isLetter(right.Text[0])))
        return 0;
    const auto [entry, isNew] = _kerning.try_emplace({&left, &right});
    if (isNew) {
        TTF_Font* font = Open(left.Face).Measuring.get();
        const int pair = WidthOf(font, U"H" + left.Text + right.Text + U"H") - WidthOf(font, U"HH");
        // A pair 600 wide whose advances are 0.6 and 0.62 gives 1.172 - 1.22, about -0.048 em. The
        // clamp lets kerning only tighten, by 0.15 em at most.
        entry->second = std::clamp(float(pair) / MeasuringSize - left.Advance - right.Advance, -0.15f, 0.0f);
    }
    return entry->second;
}

float Fonts::CapHeight(Font font) {
    return float(MetricsOf(Open(int(font)).Measuring.get(), U'H').Top) / MeasuringSize;
}

ClusterPicture Fonts::Paint(const Cluster& cluster, int pixelSize) {
    Face& face = Open(cluster.Face);
    if (!face.Painting)
        face.Painting = Load(Files[cluster.Face]);
    TTF_Font* font = face.Painting.get();
    // One handle serves every size and both directions, so both are set before each painting.
    TTF_SetFontSize(font, pixelSize);
    SetDirection(font, cluster.RightToLeft);

    IVec2 origin(0, TTF_FontAscent(font));
    if (!IsShaped(cluster.Face)) { // The library moves a glyph that would stick out of its line.
        const Metrics metrics = MetricsOf(font, cluster.Text.front());
        // A left bearing of -3 puts the pen at column 3, and a glyph taller than the ascent pushes
        // the baseline down. Without this the origin would disagree with the rendered line.
        origin = glm::max(origin, {-metrics.Left, metrics.Top});
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderUTF8_Blended(font, Utf8::Encode(cluster.Text).c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    return line ? Crop(*line, origin) : ClusterPicture{};
}

// Stamps a soft brush around each inked pixel at the shape's edge and keeps the strongest alpha,
// so overlapping stamps do not add up.
ClusterPicture Outlined(const ClusterPicture& glyph, float radius, float drop) {
    const Picture& ink = glyph.Ink;
    const int reach = int(std::ceil(radius)) + 1, down = int(std::ceil(drop));
    ClusterPicture grown{Picture(ink.Size + IVec2(2 * reach, 2 * reach + down)), glyph.Origin + reach};

    std::vector<float> brush; // How far inside the grown shape each pixel around a barely covered one lies.
    // Depth is the radius less the distance to a vertical line from 0 to `drop`. With radius 2 and
    // drop 3, the pixel 4 below is 1 from the line's end, so its depth is 1.
    for (int dy = -reach; dy <= reach + down; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            brush.push_back(radius - std::hypot(float(dx), float(dy) - std::clamp(float(dy), 0.0f, drop)));

    // The outermost pixels are skipped, being clear after `Crop`, so the four neighbours read
    // below always exist.
    for (int y = 1; y < ink.Size.y - 1; ++y)
        for (int x = 1; x < ink.Size.x - 1; ++x) {
            const std::uint8_t alpha = ink.At(x, y).A;
            if (alpha == 0)
                continue;
            // The bitwise AND is 255 only when all five are fully opaque. Such an inner pixel
            // needs no brush, as those at the edge reach further out.
            if ((alpha & ink.At(x - 1, y).A & ink.At(x + 1, y).A & ink.At(x, y - 1).A & ink.At(x, y + 1).A) == 255) {
                grown.Ink.At(x + reach, y + reach) = White(255);
                continue;
            }
            const float* depth = brush.data();
            // The loops must visit the pixels in the order in which the brush was filled, because
            // `depth` simply advances.
            for (int row = y; row <= y + 2 * reach + down; ++row)
                for (int column = x; column <= x + 2 * reach; ++column) {
                    Rgba8& pixel = grown.Ink.At(column, row);
                    pixel = White(std::max(pixel.A, Rgba8::Byte(*depth++ + float(alpha) / 255)));
                }
        }
    return grown;
}

} // namespace QuorvexGames::Engine
