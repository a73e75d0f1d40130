/*
 * Keeps an arena stocked with gems and counts what the player collects. Gems at spawn points
 * occupy an entry in _pointsData and count towards the limit; releasing one frees its entry and,
 * after a delay, another point is picked. Gems from the chest have no point and stay outside that
 * count. CreateStartingEntities opens a match and Dispose closes it, cancelling the pending
 * respawns.
 */
#include "match/gems/GemsService.h"

#include "combat/GameLayers.h"
#include "combat/player/Player.h"
#include "combat/scenery/Destructible.h"
#include "core/util/RandomExtensions.h"
#include "data/config/SettingsGroups.h"
#include "engine/physics/Physics.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"
#include "match/gems/Gem.h"
#include "services/feedback/FeelManager.h"
#include "ui/tweens/TweenManager.h"

namespace QuorvexGames::Valdrune {

GemsService::GemsService(LevelManager& levelManager, GemsViewModel gemsViewModel, const GemSettings& settings,
                         IPool<Gem>& gemsPool, Player& player)
    : _levelManager(levelManager),
      _gemsViewModel(gemsViewModel),
      _settings(settings),
      _gemsPool(gemsPool),
      _player(player) {}

void GemsService::CreateStartingEntities(const Arena& arena) {
    _collectedCount = 0;
    _match.Renew();
    if (_levelManager->CurrentMapLevel() >= _settings.GemsOpeningMap)
        CreateGems(arena.GemsSpawnPoints);
    if (_levelManager->CurrentMapLevel() >= _settings.ChestOpeningMap)
        CreateChest(arena.ChestSpawnPoints);
}

void GemsService::CreateGems(Arena::Points points) {
    RandomExtensions::Shuffle(points);
    for (const Ref<Transform>& point : points) {
        // A point that is passed over for a robot stays taken, and empty, for the whole match.
        const bool isWanted = _numberOfActiveGems < _settings.MaxGems;
        // With a limit of 3 and 5 points, the first three are taken and the other two start out
        // available. If a robot stands on the first, it gets no gem and the count does not rise,
        // so the fourth point is used as well.
        _pointsData.push_back({point->Position(), !isWanted});
        if (isWanted && !IsRobotInPoint(point->Position()))
            Spawn(_pointsData.size() - 1, point->Position());
    }
}

void GemsService::CreateChest(Arena::Points points) {
    RandomExtensions::Shuffle(points);
    // The list is shuffled, so this is a random free point. If robots stand on all of them, the
    // match has no chest.
    const auto free =
        std::ranges::find_if(points, [this](const auto& point) { return !IsRobotInPoint(point->Position()); });
    if (free == points.end())
        return;
    _chestPosition = (*free)->Position();
    _chest = _settings.Chest.Instantiate();
    _chest->GetTransform().SetPosition(_chestPosition);
    _chest->GetTransform().SetEuler({0, RandomExtensions::GetValueFromRange(_settings.ChestRotationRange), 0});
    _chest->SetupDestructibleLikeChest();
    _chest->Destroyed.Subscribe(this, &GemsService::SpawnGemsFromChest);
}

bool GemsService::IsRobotInPoint(Vec3 point) const {
    return Physics::CheckSphere(point, _settings.RobotCheckRadius, {Layers::Bit(GameLayers::Robot)});
}

Gem& GemsService::Spawn(std::optional<std::size_t> point, Vec3 position) {
    Gem& gem = _gemsPool.Take();
    gem.GetTransform().SetPosition(position);
    gem.Initialize(*_player, _settings.SpeedOfFollowingPlayer);
    gem.Picked.Subscribe(this, &GemsService::OnPicked);
    // Pooled gems are taken again, so this subscription has to end with each release; otherwise a
    // later release would also report the point of an earlier use.
    gem.Released.Subscribe(this, [this, &gem, point] {
        gem.Released.Unsubscribe(this);
        OnReleased(point);
    });
    if (point) {
        _pointsData[*point].IsAvailable = false;
        ++_numberOfActiveGems;
    }
    return gem;
}

void GemsService::OnPicked() {
    _gemsViewModel.SetNumberOfGemsInGameplay(++_collectedCount);
    FeelManager::Instance().Play(FeelEvent::GemLooted);
}

void GemsService::OnReleased(std::optional<std::size_t> point) {
    if (point) {
        _pointsData[*point].IsAvailable = true;
        --_numberOfActiveGems;
    }
    // The release of a chest gem can start a respawn too, if the points are below their limit.
    if (_numberOfActiveGems < _settings.MaxGems)
        Run(After(Delay(float(_settings.GemRespawnDuration), _match.Token()), [this] { RespawnGem(); }));
}

void GemsService::RespawnGem() {
    // Taken points include those passed over at the start, so these keep their surroundings empty
    // as well.
    const auto isNearATakenPoint = [this](Vec3 position) {
        return std::ranges::any_of(_pointsData, [&](const GemPoint& other) {
            return !other.IsAvailable && glm::distance(other.Position, position) < _settings.DistanceBetweenGems;
        });
    };
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < _pointsData.size(); ++i) {
        const auto [position, isAvailable] = _pointsData[i];
        if (isAvailable && !isNearATakenPoint(position) && !IsRobotInPoint(position))
            candidates.push_back(i);
    }
    // Without a candidate nothing is spawned, and the next attempt comes with a later release.
    if (!candidates.empty()) {
        const std::size_t point = Random::Pick(candidates);
        Spawn(point, _pointsData[point].Position);
    }
}

void GemsService::SpawnGemsFromChest() {
    // The upper bound is exclusive, hence the + 1: from 3 to 5 gives 3, 4 or 5.
    const int count = Random::Range(_settings.MinGemsCountFromChest, _settings.MaxGemsCountFromChest + 1);
    for (int i = 0; i < count; ++i) {
        // The gems start along a diagonal, not in one spot: the third is 2 units from the chest in
        // both x and z.
        Gem& gem = Spawn(std::nullopt, _chestPosition + Vec3(i, 0, i));
        gem.SetupBounceSequence(TweenManager::GemBounceTween(
            gem.GetTransform(), _settings.MovementDistance, _settings.JumpPower, _settings.JumpsCount,
            _settings.JumpDuration, _settings.JumpAnimationEase, i, count));
    }
}

void GemsService::Dispose() {
    // Comes first, so that no waiting respawn runs once the points are gone. The points are
    // cleared after the pool, as OnReleased looks up a gem's entry by its index.
    _match.Cancel();
    _gemsPool.Clear();
    _numberOfActiveGems = 0;
    _gemsViewModel.SetNumberOfGems(_collectedCount);
    _pointsData.clear();
    if (_chest)
        std::exchange(_chest, nullptr)->Release();
}

} // namespace QuorvexGames::Valdrune
