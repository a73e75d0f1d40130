/*
 * Moves a component through creation, running and removal, and calls its hooks on the way.
 * `RefreshRunning` works out the running state afresh from the flags and acts only on a
 * difference, so calling it again is harmless. Creation comes first: nothing is enabled until
 * `EnsureCreated` has done its part.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace QuorvexGames::Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created)
        RefreshRunning();
}

void Component::MarkForWalks(bool marked) {
    if (std::exchange(_marked, marked) != marked)
        GetTransform().AddMarks(marked ? 1 : -1);
}

void Component::DestroyComponent() {
    if (!std::exchange(_doomed, true))
        Scene::Instance()._doomedComponents.emplace_back(this);
}

TaskHandle Component::StartRoutine(Task<> routine) {
    if (_object->IsActiveInHierarchy())
        return StartJob(std::move(routine), JobKind::Routine);
    Log::Error("A routine cannot start on the inactive object {}", _object->Path());
    return {};
}

void Component::EnsureCreated() {
    if (_created || _destroyed || !_object->IsActiveInHierarchy())
        return;
    // Set before the hook, so that a switch made within `OnCreate` does not create it again.
    _created = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool running = _created && !_destroyed && _enabled && _object->IsActiveInHierarchy();
    if (std::exchange(_running, running) == running)
        return;
    if (running) {
        // Raised before `Enlist` copies it, so that entries from an earlier run no longer match.
        ++_run;
        Scene::Instance().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

} // namespace QuorvexGames::Engine
