#pragma once

#include "core/services/IService.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"

namespace QuorvexGames::Valdrune {

/// Tells what part of the interface lies under a point of the screen.
class UiRaycastService final : public IService {
public:
    explicit UiRaycastService(const Canvases& canvases) : _canvases(canvases) {}

    /// The front-most object that takes touches there, or null.
    GameObject* GetRaycastTargetByPosition(Vec2 position) const {
        const Graphic* hit = _canvases.Raycast(position);
        return hit ? &hit->GetObject() : nullptr;
    }

    void Dispose() override { Log::Info("Ui Raycast Service has been dispose"); }

private:
    const Canvases& _canvases;
};

} // namespace QuorvexGames::Valdrune
