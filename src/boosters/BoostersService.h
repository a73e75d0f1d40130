#pragma once

#include "core/pools/IPool.h"
#include "data/GameEnums.h"
#include "engine/async/Cancellation.h"
#include "engine/base/Event.h"

#include <map>

namespace QuorvexGames::Valdrune {

class AuxiliaryDroneConfig;
class CircularItem;
class ConfigBoosterManager;
class Drone;
class DroneProjectile;
class EMFieldConfig;
class EMFieldItem;
class IBooster;
class PyromancerConfig;
class Robot;
class ShieldComponent;
class ShieldConfig;

/// Owns one booster of each type, with the pools of their scene objects, and ends all that they do with the match.
class BoostersService final : public Object {
public:
    Event<Robot&, BoosterType> BoosterUsed;

    /// Throws unless each type has a configuration of its class.
    explicit BoostersService(const ConfigBoosterManager& configs);
    ~BoostersService() override;

    /// At the start of a match.
    void Initialize() { _cancellationToken = _cancellationTokenSource.Renew(); }
    /// At its end: stops the timers, removes the effects and makes every booster ready.
    void Dispose();
    const Engine::CancellationToken& CancellationToken() const { return _cancellationToken; }

    /// Spends nothing. The booster has to be ready.
    void UseBooster(Robot& robot, BoosterType type);
    IBooster& GetBoosterByType(BoosterType type) const { return *_boosters.at(type); }

private:
    template <class Key, class T>
    using Pools = std::unique_ptr<ICompositePool<Key, T>>;

    template <class T>
    const T& GetConfig(BoosterType type) const;

    const ConfigBoosterManager& _configs;
    Pools<const ShieldConfig*, ShieldComponent> _shieldPools;
    Pools<const PyromancerConfig*, CircularItem> _itemPools;
    Pools<const AuxiliaryDroneConfig*, Drone> _dronePools;
    Pools<const AuxiliaryDroneConfig*, DroneProjectile> _droneProjectilePools;
    Pools<std::pair<const EMFieldConfig*, MapTypes>, EMFieldItem> _emFields;

    std::map<BoosterType, std::unique_ptr<IBooster>> _boosters;
    std::vector<IBooster*> _currentBoosters; ///< Those used in this match, each once.
    CancellationSource _cancellationTokenSource;
    Engine::CancellationToken _cancellationToken;
};

} // namespace QuorvexGames::Valdrune
