#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "data/GameEnums.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

class Arena;
class MapService;
struct GameModeInfo;

/// Knows which arenas each mode offers, places the arena of a match and clears it away afterwards.
class LevelManager final : public SceneSingleton<LevelManager> {
public:
    Ref<Valdrune::Arena> Arena;                       ///< None outside a match.
    std::unique_ptr<Valdrune::MapService> MapService; ///< From the first frame on.

    LevelManager();
    ~LevelManager() override;

    /// Throws for a team mode that has no list of arenas.
    GameModeInfo GetData(GameMode mode) const;

    /// Replaces the arena that is placed.
    void SetupArena(const Template<Valdrune::Arena>& arena);
    /// Hides the arena at once, and takes it apart over the next frames.
    void CleanUpArena();

    int CurrentMapLevel() const;
    /// Nothing for a level without a region.
    void SwitchMapByLevel(int level);
    void UpdateMapData();

private:
    void OnFirstFrame() override;
};

} // namespace QuorvexGames::Valdrune
