#pragma once

#include "engine/canvas/RectTransform.h"

namespace QuorvexGames::Engine {

/// Widens a rectangle that spans the screen to span the stage, as a dim, a backdrop or a touch area over the world
/// must in a wide window, and lets it and what is inside show and take touches there. It follows the window's size.
/// Its pivot is to be in the middle of its width.
class ReachSides final : public CanvasComponent {
protected:
    void OnCreate() override;
    void OnEnable() override { Fit(); }

private:
    void Fit();

    float _added = 0; ///< Canvas units of width, on both sides together.
};

} // namespace QuorvexGames::Engine
