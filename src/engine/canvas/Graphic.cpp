/*
 * Fades a graphic's tint, registers the graphic with its rectangle and tests touches against that
 * rectangle grown by its padding.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvases.h"

namespace QuorvexGames::Engine {

void Graphic::CrossFadeTint(Engine::Color tint, float seconds) {
    // The running fade ends first, or it would go on writing `_tint` over the new value.
    _tintFade.Kill();
    if (seconds <= 0 || tint == _tint)
        _tint = tint;
    else
        _tintFade = Tweens::To(
                        *this, [this] { return _tint; }, [this](Engine::Color now) { _tint = now; }, tint, seconds)
                        .SetRealTime();
}

void Graphic::OnAttach() {
    GetRect()._graphic = this;
    Canvases::Unsettle(GetTransform());
}

bool Graphic::IsHit(Vec2 local) const {
    const Rect& own = GetRect().LocalRect();
    const Insets& more = RaycastPadding;
    return Rect{own.Min - Vec2(more.Left, more.Bottom), own.Max + Vec2(more.Right, more.Top)}.Contains(local);
}

} // namespace QuorvexGames::Engine
