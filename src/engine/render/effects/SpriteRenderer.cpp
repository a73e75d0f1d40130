/*
 * Turns a sprite into one quad, or into nine when it has corners, and adds them to the draw list
 * in world space. The batch is then closed with the sprite's image and sorting order.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/effects/SpriteAtlas.h"
#include "engine/render/pass/DrawList.h"

namespace QuorvexGames::Engine {

void SpriteRenderer::Submit(DrawList& list) {
    if (Tint.A <= 0 || Size.x <= 0 || Size.y <= 0)
        return;
    const Rect area = Image ? Rect{{0, 0}, {1, 1}} : SpriteAtlas::AreaOf(Shape);
    const Rgba8 tint = SpriteVertex::TintOf(Tint, Additive);
    // A corner takes at most half of either side, so the inner lines never cross.
    const Vec2 half = Size / 2.0f, inner = half - std::min({Corner, half.x, half.y});

    // The lines that cut it into cells, from the top left corner on.
    const std::array<Vec2, 4> places{-half, -inner, inner, half};
    // Both inner lines sample the picture's centre, which stretches it over the middle cells while
    // the quarters keep to the corners.
    const std::array<Vec2, 4> uvs{area.Min, area.Center(), area.Center(), area.Max};
    const auto corner = [&](int x, int y) {
        return SpriteVertex{GetTransform().TransformPoint({places[x].x, -places[y].y, 0}), {uvs[x].x, uvs[y].y}, tint};
    };
    const int step = Corner > 0 ? 1 : 3;
    for (int y = 0; y < 3; y += step)
        for (int x = 0; x < 3; x += step)
            list.Quads.push_back({corner(x, y), corner(x + step, y), corner(x + step, y + step), corner(x, y + step)});
    list.CloseQuads(Image.get(), SortingOrder);
}

} // namespace QuorvexGames::Engine
