/*
 * Paints a sprite or a plain rectangle, whole or in part, and tests touches against the sprite's
 * alpha. `Paint` turns the fill into a part of the unit square and picks one of three ways: nine
 * slices for a sprite with borders, a fan of triangles for a partial radial fill, a single quad
 * for the rest. Painting and the alpha test share `Area`, so both place the sprite alike.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/draw/CanvasPainter.h"
#include "engine/canvas/draw/SpriteLibrary.h"

namespace QuorvexGames::Engine {

namespace {

/// The part of the unit square that a straight fill shows.
Rect FilledPart(Fill mode, float amount) {
    switch (mode) {
    case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
    case Fill::FromBottom: return {{0, 0}, {1, amount}};
    case Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
    // The radial modes land here too: at an amount of 1 this is the whole square, which is how
    // `Paint` draws their full turn.
    default: return {{0, 0}, {amount, 1}};
    }
}

Rect PartOf(const Rect& area, const Rect& part) {
    return {glm::mix(area.Min, area.Max, part.Min), glm::mix(area.Min, area.Max, part.Max)};
}

/// A fan of triangles, one for each eighth of the turn, so that each ends on one straight edge.
void PaintSector(CanvasPainter& painter, const Rect& area, const Atlas::Region* region, float turn, float direction) {
    const auto corner = [&](Vec2 uv) { return CanvasPainter::Corner{glm::mix(area.Min, area.Max, uv), uv}; };
    const auto onEdge = [&](float degrees) {
        const Vec2 ray(direction * std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        // Dividing by the longer component pushes the ray out to the border of the square:
        // clockwise, 45 degrees gives the corner (1, 1) and 90 degrees the middle of the right
        // side, (1, 0.5).
        return corner(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    for (float from = 0; from < turn * 360; from += 45)
        painter.Polygon({{corner(Anchor::Center), onEdge(from), onEdge(std::min(from + 45, turn * 360))}}, region);
}

void PaintSliced(CanvasPainter& painter, Rect area, const SpriteArt& art, bool grey) {
    area = {painter.Snap(area.Min), painter.Snap(area.Max)};
    const Vec2 low(art.Border.Left, art.Border.Bottom), high(art.Border.Right, art.Border.Top);
    // Corners that do not fit shrink without changing their shape.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    const float shrink = std::min({1.0f, room.x, room.y});
    if (shrink <= 0)
        return;

    // Rounded up to a power of two, so that a panel that grows asks for few different resolutions:
    // a shrink of 0.4 gives 0.5, one of 0.75 gives 1. The return above keeps zero out of the
    // logarithm.
    const float resolution = painter.Resolution() * std::exp2(std::ceil(std::log2(shrink)));
    const Atlas::Region& region = painter.SpriteAt(art, resolution, grey);
    const Vec2 points[] = {area.Min, area.Min + low * shrink, area.Max - high * shrink, area.Max};
    const Vec2 parts[] = {Vec2(0), low / art.Size, 1.0f - high / art.Size, Vec2(1)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            painter.Quad(slice(points), &region, slice(parts));
        }
}

} // namespace

bool Image::IsHit(Vec2 local) const {
    if (AlphaHitThreshold <= 0 || !Sprite)
        return Graphic::IsHit(local);
    SpriteLibrary& sprites = SpriteLibrary::Instance();
    const Rect area = Area(sprites.Get(Sprite));
    // `Contains` comes first, so the alpha is only looked up within the sprite. `RaycastPadding`
    // plays no part here.
    return area.Contains(local) && sprites.AlphaAt(Sprite, (local - area.Min) / area.Size()) >= AlphaHitThreshold;
}

void Image::Paint(CanvasPainter& painter) {
    const float amount = Clamp01(FillAmount);
    if (!(amount > 0) || !painter.IsVisible(GetRect().LocalRect()))
        return;
    painter.SetInk(Color.WithAlpha(1), Additive);

    const SpriteArt* art = Sprite ? &SpriteLibrary::Instance().Get(Sprite) : nullptr;
    const Rect area = art ? Area(*art) : GetRect().LocalRect();
    const Rect part = FilledPart(FillMode, amount);
    const bool isRadial = FillMode == Fill::Clockwise || FillMode == Fill::CounterClockwise;
    if (art && art->Border != Insets{} && !isRadial)
        return PaintSliced(painter, PartOf(area, part), *art, Grey);

    const Atlas::Region* region = art ? &painter.SpriteFor(*art, area.Size(), Grey) : nullptr;
    if (isRadial && amount < 1)
        PaintSector(painter, area, region, amount, FillMode == Fill::Clockwise ? 1 : -1);
    else
        painter.Quad(PartOf(area, part), region, part);
}

Rect Image::Area(const SpriteArt& art) const {
    const Rect& own = GetRect().LocalRect();
    if (!PreserveAspect || art.Border != Insets{})
        return own;
    // The smaller of the two scales fits both sides: art of 100 by 50 in a square of 200 is scaled
    // by 2 and shows 200 by 100, centred.
    const Vec2 half = art.Size * std::min(own.Width() / art.Size.x, own.Height() / art.Size.y) / 2.0f;
    return {own.Center() - half, own.Center() + half};
}

} // namespace QuorvexGames::Engine
