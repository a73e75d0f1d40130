/*
 * Turns each shown graphic into clipped, coloured triangles. `Paint` sets up the transform, clip
 * and ink, then lets the graphic call back for pictures, quads and polygons, so those calls rely
 * on the state of the graphic at hand. Pictures come from the atlas and are painted on a miss. All
 * shapes end in `Polygon`, which appends to `Vertices` and extends the last batch or opens a new
 * one.
 */
#include "engine/canvas/draw/CanvasPainter.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Display.h"
#include "engine/text/Fonts.h"

namespace QuorvexGames::Engine {

namespace {

/// A convex polygon, with room for the corners that clipping adds.
struct Outline {
    // Four corners at most go in, and each of the four cuts of a convex shape adds one at most.
    std::array<CanvasPainter::Corner, 12> Corners;
    int Count = 0;

    /// Keeps the side of a line on which `sign * (coordinate - limit)` is not negative.
    void Cut(int axis, float limit, float sign) {
        const auto depth = [&](const CanvasPainter::Corner& corner) { return sign * (corner.Position[axis] - limit); };
        if (std::all_of(Corners.begin(), Corners.begin() + Count,
                        [&](const auto& corner) { return depth(corner) >= 0; }))
            return;
        Outline kept;
        for (int i = 0; i < Count; ++i) {
            const auto &from = Corners[i], &to = Corners[(i + 1) % Count];
            if (depth(from) >= 0)
                kept.Corners[kept.Count++] = from;
            // Only for an edge that truly crosses; a corner right on the line is kept once, above.
            // Depths of 3 and -1 cross at 3/4 of the way.
            if (depth(from) * depth(to) < 0) {
                const float t = depth(from) / (depth(from) - depth(to));
                kept.Corners[kept.Count++] = {Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t)};
            }
        }
        *this = kept;
    }
};

void Desaturate(Picture& picture) {
    for (Rgba8& pixel : picture.Pixels) {
        // The weights add up to 10, and the result leans to blue: 200, 100, 50 has a light of 125
        // and becomes 101, 109, 125.
        const int light = (pixel.R * 3 + pixel.G * 6 + pixel.B) / 10;
        pixel = {std::uint8_t(light * 13 / 16), std::uint8_t(light * 14 / 16), std::uint8_t(light), pixel.A};
    }
}

} // namespace

void CanvasPainter::Paint(const ShownGraphic& shown, const Mat4& canvasToWorld) {
    Graphic& graphic = *shown.Target;
    _tint = graphic.Tint();
    _opacity = graphic.Color.A * _tint.A * shown.Alpha;
    // Less than half a step of an 8-bit alpha would not show.
    if (_opacity < 0.5f / 255 && !Rehearses)
        return;
    const Mat4 toCanvas = shown.ToCanvas(graphic.GetTransform());
    _axes = glm::mat2(toCanvas);
    _origin = toCanvas[3];
    // Flattened to nothing; written as a negation so that a NaN ends here too.
    if (!(std::abs(glm::determinant(_axes)) > 1e-9f))
        return;

    const bool isOnScreen = shown.Root->Space == CanvasSpace::Screen;
    _toWorld = canvasToWorld;
    _resolution = shown.Root->ScaleFactor();
    _isDepthTested = !isOnScreen && !shown.Root->DrawsOnTop;
    // Only when the axes are the plain canvas scale, since the edges of a turned or scaled graphic
    // do not follow the pixels.
    _snaps =
        isOnScreen && SqrLength(_axes[0] - Vec2(_resolution, 0)) + SqrLength(_axes[1] - Vec2(0, _resolution)) < 1e-9f;
    _clip = shown.Clip.value_or(isOnScreen ? shown.Bounds() : Rect{Vec2(-1e9f), Vec2(1e9f)});
    // `_opacity` already holds the colour's alpha, which would otherwise count twice.
    SetInk(graphic.Color.WithAlpha(1));
    graphic.Paint(*this);
}

bool CanvasPainter::IsVisible(const Rect& area) const {
    const Vec2 center = ToCanvas(area.Center());
    // Half the size of the upright box around the turned area: 100 by 20 at 45 degrees reaches
    // about 42 each way. Near the corners it may therefore answer true for an area that does not
    // show.
    const Vec2 reach = (glm::abs(_axes[0] * area.Width()) + glm::abs(_axes[1] * area.Height())) / 2.0f;
    return glm::all(glm::greaterThan(center + reach, _clip.Min)) && glm::all(glm::lessThan(center - reach, _clip.Max));
}

Vec2 CanvasPainter::Snap(Vec2 point) const {
    // Halves are common; the offset keeps rounding errors from sending them now up, now down.
    return _snaps ? (glm::floor(ToCanvas(point) + 0.51f) - _origin) / _resolution : point;
}

const Atlas::Region& CanvasPainter::SpriteAt(const SpriteArt& art, float resolution, bool grey) {
    // Caps the longer side at `LargestPicture`: art 2048 units long gets half a pixel to a unit at
    // most.
    resolution = std::min({resolution, art.MaxResolution, Atlas::LargestPicture / std::max(art.Size.x, art.Size.y)});
    const IVec2 pixels = glm::max(IVec2(glm::round(art.Size * resolution)), 1);
    // Keyed by the pixel size, so resolutions that round to the same size share a picture. The art
    // is known by its address.
    const Atlas::Key key{&art, {pixels, grey}};
    if (const Atlas::Region* region = Pictures.Find(key))
        return *region;

    Picture picture;
    ++NewPictures;
    // If this leaves the picture empty, the empty one is entered all the same, and later calls
    // find it instead of painting again.
    Guarded([&] { picture = art.Paint(pixels); });
    if (grey)
        Desaturate(picture);
    return Pictures.Add(key, picture);
}

// Resolutions come in steps of half an octave, so that a picture is painted a few times at most, and lie a little above
// what is needed, so that it stays sharp between pixels.
const Atlas::Region& CanvasPainter::SpriteFor(const SpriteArt& art, Vec2 size, bool grey) {
    // Art of 100 units shown 50 large at a resolution of 2 needs 1 pixel to a unit; with the
    // margin that is 1.2, which goes up to the next step, 1.41. The floor of 0.01 keeps the
    // logarithm finite.
    const Vec2 needed = glm::abs(size) * _resolution / art.Size;
    return SpriteAt(art, std::exp2(std::ceil(2 * std::log2(1.2f * std::max({needed.x, needed.y, 0.01f}))) / 2), grey);
}

const Atlas::Region& CanvasPainter::Glyph(const Cluster& cluster, int size, float outline, float drop) {
    // Outline and drop count in quarters of a pixel, so 1.25 and 1.3 share the picture painted
    // first.
    const Atlas::Key key{&cluster, {size, RoundToInt(outline * 4), RoundToInt(drop * 4)}};
    if (const Atlas::Region* region = Pictures.Find(key))
        return *region;

    ++NewPictures;
    ClusterPicture glyph = Fonts::Instance().Paint(cluster, size);
    if (outline + drop > 0 && !glyph.Ink.Pixels.empty())
        glyph = Outlined(glyph, outline, drop);
    return Pictures.Add(key, glyph.Ink, glyph.Origin);
}

void CanvasPainter::SetInk(Color color, bool additive) {
    _ink = Rgba8::Premultiplied(color * _tint.WithAlpha(_opacity));
    // With premultiplied blending, colour without alpha adds light and covers nothing, so it needs
    // no batch of its own.
    if (additive)
        _ink.A = 0;
}

void CanvasPainter::Quad(const Rect& area, const Atlas::Region* region, const Rect& part) {
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    const Corner corners[] = {{area.Min, part.Min},
                              {{area.Max.x, area.Min.y}, {part.Max.x, part.Min.y}},
                              {area.Max, part.Max},
                              {{area.Min.x, area.Max.y}, {part.Min.x, part.Max.y}}};
    Polygon(corners, region);
}

void CanvasPainter::Polygon(std::span<const Corner> corners, const Atlas::Region* region) {
    // A region without size means nothing to draw, unlike no region, which means a plain fill.
    if (region && region->Size.x == 0)
        return;
    Outline outline;
    for (const Corner& corner : corners)
        outline.Corners[outline.Count++] = {
            ToCanvas(corner.Position), region ? glm::mix(region->Uv.Min, region->Uv.Max, corner.Uv) : Atlas::WhiteUv};
    // Texture coordinates are set by now, so each cut shortens them along with the edges.
    for (int axis = 0; axis < 2; ++axis) {
        outline.Cut(axis, _clip.Min[axis], 1);
        outline.Cut(axis, _clip.Max[axis], -1);
    }
    if (outline.Count < 3)
        return;

    // White lies at the same spot on every page, so a plain fill joins the page in use and does
    // not end the batch.
    const int page = region ? region->Page : Batches.empty() ? 0 : Batches.back().Page;
    if (Batches.empty() || Batches.back().Page != page || Batches.back().IsDepthTested != _isDepthTested)
        Batches.push_back({page, _isDepthTested, int(Vertices.size()), 0});
    // A fan around the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4, the nine vertices
    // counted below.
    for (int last = 2; last < outline.Count; ++last)
        for (const int i : {0, last - 1, last})
            Vertices.push_back({_toWorld * Vec4(outline.Corners[i].Position, 0, 1), outline.Corners[i].Uv, _ink});
    Batches.back().Count += 3 * (outline.Count - 2);
}

} // namespace QuorvexGames::Engine
