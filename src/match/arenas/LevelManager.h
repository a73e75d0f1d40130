#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

class Arena;
class MapData;

/// Places the arena of a match and clears it away afterwards.
class LevelManager final : public SceneSingleton<LevelManager> {
public:
    Ref<Valdrune::Arena> Arena; ///< None outside a match.

    int CurrentMapLevel() const;

    /// Replaces the arena that is placed.
    void SetupArena(const Template<Valdrune::Arena>& arena);
    /// Hides the arena at once, and takes it apart over the next frames.
    void CleanUpArena();

private:
    void OnFirstFrame() override;

    Ref<MapData> _mapData;
};

} // namespace QuorvexGames::Valdrune
