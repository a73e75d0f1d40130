/*
 * Builds the boosters once, in the constructor, each from its own configuration and from pools
 * keyed by that configuration, and then passes uses on to them. A use also records its booster in
 * `_currentBoosters`, the list that `Dispose` walks to end the match. The timers of a use run on
 * the token that `Initialize` renews, so it has to be called before the first use of a match.
 */
#include "boosters/BoostersService.h"

#include "boosters/config/ConfigBoosterManager.h"
#include "boosters/effects/DroneBooster.h"
#include "boosters/effects/DroneProjectile.h"
#include "boosters/effects/EMField.h"
#include "boosters/effects/PyromancerBooster.h"
#include "boosters/effects/ShieldBooster.h"
#include "core/pools/CompositePool.h"

namespace QuorvexGames::Valdrune {
namespace {

/// A pool for each template that the configurations name in that field.
template <class Config, class T>
auto PoolsOf(Template<T> Config::* field) {
    // The key is the configuration's address, so types that share a class, such as Pyromancer and
    // FrostTouch, still draw from separate pools.
    return std::make_unique<AutomatedPooler<const Config*, T>>(
        [field](const Config* config) { return config->*field; });
}

} // namespace

template <class T>
const T& BoostersService::GetConfig(BoosterType type) const {
    // The pointer form of the cast gives null for a wrong class instead of throwing, so the
    // failure can name both the booster and the class it needs.
    const auto* config = dynamic_cast<const T*>(&_configs.Get(type));
    if (!config)
        Fail("The booster {} needs a {}", EnumName(type), TypeName(typeid(T)));
    return *config;
}

BoostersService::BoostersService(const ConfigBoosterManager& configs)
    : _configs(configs),
      _shieldPools(PoolsOf(&ShieldConfig::_shield)),
      _itemPools(PoolsOf(&PyromancerConfig::_itemTemplate)),
      _dronePools(PoolsOf(&AuxiliaryDroneConfig::_drone)),
      _droneProjectilePools(PoolsOf(&AuxiliaryDroneConfig::_droneProjectile)),
      _emFields(std::make_unique<AutomatedPooler<EMField::PoolKey, EMFieldItem>>(
          [](const EMField::PoolKey& key) { return key.first->GetVFX(key.second); })) {
    // This one gets the whole composite pool, because half of its key, the arena's illumination,
    // is only known at each use. The others get their single pool here.
    _boosters[BoosterType::EMField] =
        std::make_unique<EMField>(GetConfig<EMFieldConfig>(BoosterType::EMField), *this, *_emFields);

    const auto& shield = GetConfig<ShieldConfig>(BoosterType::Shield);
    _boosters[BoosterType::Shield] = std::make_unique<ShieldBooster>(shield, *this, (*_shieldPools)[&shield]);

    for (const BoosterType type : {BoosterType::AuxiliaryDrone, BoosterType::BonusAuxiliaryDrone}) {
        const auto& config = GetConfig<AuxiliaryDroneConfig>(type);
        _boosters[type] =
            std::make_unique<DroneBooster>(config, *this, (*_dronePools)[&config], (*_droneProjectilePools)[&config]);
    }
    for (const BoosterType type : {BoosterType::Pyromancer, BoosterType::FrostTouch, BoosterType::ChainsawBot}) {
        const auto& config = GetConfig<PyromancerConfig>(type);
        _boosters[type] = std::make_unique<PyromancerBooster>(config, *this, (*_itemPools)[&config]);
    }
}

BoostersService::~BoostersService() = default;

void BoostersService::UseBooster(Robot& robot, BoosterType type) {
    IBooster& booster = GetBoosterByType(type);
    // Listed once however often it is used, and before `Use` runs, so that an exception there
    // still leaves it to `Dispose`.
    if (std::ranges::count(_currentBoosters, &booster) == 0)
        _currentBoosters.push_back(&booster);
    booster.Use(robot);
    BoosterUsed.Raise(robot, type);
}

void BoostersService::Dispose() {
    Log::Info("Dispose");
    // Cancelled before the cleanup, so that no timer carries on with an effect that is already
    // gone.
    _cancellationTokenSource.Cancel();
    // Emptying the list first makes a second call find nothing. Boosters whose use ended earlier
    // are in it too, so their listeners hear `ReadyToUse` and `Finished` once more.
    for (IBooster* booster : std::exchange(_currentBoosters, {})) {
        booster->ClearCooldown();
        booster->Dispose();
    }
    // Shots in flight are not removed by the drone booster's own `Dispose`, which releases just
    // the drone.
    _droneProjectilePools->Clear();
}

} // namespace QuorvexGames::Valdrune
