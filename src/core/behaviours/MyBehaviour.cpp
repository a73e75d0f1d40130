/*
 * Runs a deferred action on this component, or on the fallback host while this object is inactive.
 */
#include "core/behaviours/MyBehaviour.h"

#include "engine/base/Log.h"

namespace QuorvexGames::Valdrune {

TaskHandle MyBehaviour::Defer(Wait wait, Action action) {
    if (GetObject().IsActiveInHierarchy())
        return StartRoutine(After(std::move(wait), std::move(action)));

    if (!FallbackHost || !FallbackHost->GetObject().IsActiveInHierarchy()) {
        Log::Warning("{} is inactive and there is no active game manager to run its deferred call", GetObject().Path());
        return {};
    }
    // The host can outlive the caller, so the action is dropped if the caller is gone when the
    // wait ends.
    return FallbackHost->StartRoutine(After(std::move(wait), [caller = Ref(this), action = std::move(action)] {
        if (caller && action)
            action();
    }));
}

} // namespace QuorvexGames::Valdrune
