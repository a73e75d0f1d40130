#pragma once

#include "core/pools/IPool.h"
#include "core/services/IService.h"
#include "match/gems/GemsView.h"

namespace QuorvexGames::Valdrune {

class Arena;
class Destructible;
class Gem;
class LevelManager;
class Player;
struct GemSettings;

/// Keeps gems, and one chest of them, in the arenas of the later maps, and counts what the player collects.
class GemsService final : public IService {
public:
    /// The pool must outlive it.
    GemsService(LevelManager& levelManager, GemsViewModel gemsViewModel, const GemSettings& settings,
                IPool<Gem>& gemsPool, Player& player);

    /// Of the current or last match.
    int CollectedCount() const { return _collectedCount; }

    void CreateStartingEntities(const Arena& arena);
    void FadeOutGemsView() { _gemsViewModel.FadeOutGemsView(); }
    /// Clears the match's gems away. Harmless when there are none.
    void Dispose() override;

private:
    struct GemPoint {
        Vec3 Position;
        bool IsAvailable;
    };

    void CreateGems(std::vector<Ref<Transform>> points);
    void CreateChest(std::vector<Ref<Transform>> points);
    bool IsRobotInPoint(Vec3 point) const;
    /// `point` is an index of `_pointsData`; a gem from the chest has none.
    Gem& Spawn(std::optional<std::size_t> point, Vec3 position);
    void SpawnGemsFromChest();
    void OnPicked();
    void OnReleased(std::optional<std::size_t> point);
    void RespawnGem();

    Ref<LevelManager> _levelManager;
    GemsViewModel _gemsViewModel;
    const GemSettings& _settings;
    IPool<Gem>& _gemsPool;
    Ref<Player> _player;

    CancellationSource _match; ///< Ends the pending respawns.
    std::vector<GemPoint> _pointsData;
    Ref<Destructible> _chest;
    Vec3 _chestPosition;
    int _collectedCount = 0;
    int _numberOfActiveGems = 0; ///< On the arena's points.
};

} // namespace QuorvexGames::Valdrune
