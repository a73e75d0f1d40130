#pragma once

#include "combat/Forward.h"
#include "core/pools/IPool.h"
#include "data/GameEnums.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

class RewardAttractionView;

/// The pools that a battle shares. Their effects play when they are taken, and give themselves back.
class PoolsService {
public:
    template <class T>
    using TemplatesByKey = OrderedMap<int, Template<T>>;

    std::unique_ptr<IPool<Projectile>> BaseProjectilesPool;
    std::unique_ptr<IPool<HitScanBullet>> HitScanBulletPool;
    std::unique_ptr<ICompositePool<const ConfigGun*, ProjectileVisual>> ProjectileVisualPool;
    /// By a gun configuration's level, or a grenade launcher's pool id.
    std::unique_ptr<ICompositePool<int, ParticleSystem>> ProjectileContactParticleByLevelPool;
    /// Not for battles, and so not cleared with the others.
    std::unique_ptr<ICompositePool<MoneyType, RewardAttractionView>> RewardAttractionViewByTypePool;
    std::unique_ptr<IPool<ParticleSystem>> RobotDestroyParticlesPool;
    std::unique_ptr<ICompositePool<int, ParticleSystem>> RobotFootprintParticlesPool;   ///< By map level.
    std::unique_ptr<ICompositePool<int, BallisticProjectile>> BallisticProjectilesPool; ///< By pool id.

    /// Makes every pool, empty, from the configuration and the footprints of the maps. Throws for a pool id in use.
    explicit PoolsService(const TemplatesByKey<ParticleSystem>& footprintParticles);

    /// Nothing for a gun that has no such effect.
    void PlayContactEffect(const ConfigGun& gun, Vec3 position, Quat rotation);
    void ClearPools();

private:
    void CreateProjectilePool();
    void CreateProjectileContactPool();
    void CreateBallisticProjectilesPool();
    void CreateRewardAttractionPools();
};

} // namespace QuorvexGames::Valdrune
