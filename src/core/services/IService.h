#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

enum class UpdatableTypes { None = 0, EveryFrame = 1, EveryPhysicsStep = 2, LateInFrame = 3 };

/// A feature's service, driven by the `ServicesProcessor`. Override what it needs.
class IService : public Object {
public:
    UpdatableTypes UpdatableType = UpdatableTypes::None; ///< Read anew on every pass.

    /// When it is registered.
    virtual void Initialize() {}
    virtual void UpdateService(float /*deltaTime*/) {}
    virtual void HandleApplicationFocusChange(bool /*hasFocus*/) {}
    /// When the game ends, while the scene's objects are still there.
    virtual void Dispose() {}
};

} // namespace QuorvexGames::Valdrune
