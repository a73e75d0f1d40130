#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// The base of the game's scene components. A deferred action runs as a routine, so it is dropped when its host is
/// deactivated or destroyed first. While this object is inactive the host is `FallbackHost`.
class MyBehaviour : public Component {
public:
    /// The game manager, which is active for the whole run and puts itself here.
    static inline Ref<Component> FallbackHost;

    TaskHandle ExecuteInOneFrame(Action action) { return Defer(NextFrame(), std::move(action)); }
    TaskHandle ExecuteAtPhysicsStep(Action action) { return Defer(NextPhysicsStep(), std::move(action)); }
    /// At once when `x` is 0 or less.
    TaskHandle ExecuteInXFrames(Action action, int x) { return Defer(Frames(x), std::move(action)); }
    TaskHandle ExecuteAtEndOfFrame(Action action) { return Defer(EndOfFrame(), std::move(action)); }
    TaskHandle ExecuteWithDelay(Action action, float delay) { return Defer(Delay(delay), std::move(action)); }
    TaskHandle ExecuteWithDelayUnscaled(Action action, float delay) {
        return Defer(DelayRealTime(delay), std::move(action));
    }

private:
    TaskHandle Defer(Wait wait, Action action);
};

/// Templates wire references of any kind, so the base for richly authored components is the same one.
using MySerializedBehaviour = MyBehaviour;

} // namespace QuorvexGames::Valdrune
