#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Engine {

class CanvasPainter;

/// What an object shows on a canvas; it has one at most. Children are drawn over it.
class Graphic : public CanvasComponent {
public:
    Engine::Color Color;
    bool RaycastTarget = false; ///< Whether it takes touches. A control switches this on for its graphic.
    Insets RaycastPadding;      ///< How far beyond its rectangle it does so.

    /// A promise that it fills its rectangle. While it also covers the screen, unfaded and taking touches, nothing
    /// behind it is drawn: neither other graphics nor the cameras.
    bool IsOpaque = false;

    void SetAlpha(float alpha) { Color.A = alpha; }

    /// A second colour that multiplies `Color`: that of a control's state. It changes in real time.
    Engine::Color Tint() const { return _tint; }
    void CrossFadeTint(Engine::Color tint, float seconds);

    /// Whether a touch at that point of its own space is on it.
    virtual bool IsHit(Vec2 local) const;
    virtual void Paint(CanvasPainter& painter) = 0;

protected:
    void OnAttach() override;

private:
    friend class RectTransform;

    friend struct LayoutWatch;

    /// Lets it size its rectangle by its content, and answers whether it does. A graphic marks itself
    /// (`MarkForWalks`) while it does so: the layout passes over what is not marked.
    virtual bool FitRect() { return false; }
    /// Whether a field that its last `FitRect` used has changed since: the layout compares those that announce nothing.
    virtual bool HasFitChanged() const { return false; }

    Engine::Color _tint;
    Tween _tintFade;
};

} // namespace QuorvexGames::Engine
