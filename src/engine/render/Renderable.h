#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {

class Camera;
class DrawList;

/// A component that the cameras which see its object's layer draw while it is active and enabled.
class Renderable : public Component {
public:
    /// Translucent things are drawn by rising order, and within one order from far to near.
    int SortingOrder = 0;

    /// Adds what it shows to a camera's list.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Draws with calls of its own, among the translucent things of a camera's pass.
class CustomRenderable : public Renderable {
public:
    void Submit(DrawList& list) override;

    /// On entry the viewport is the camera's, blending is on and premultiplied, depth is tested but not written, and
    /// nothing is culled or scissored. Any of that may be left changed.
    virtual void Draw(const Camera& camera) = 0;
};

} // namespace QuorvexGames::Engine
