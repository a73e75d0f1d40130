#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {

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

} // namespace QuorvexGames::Engine
