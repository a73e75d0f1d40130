/*
 * Builds the shared pools from the configuration and hands out contact effects from one of them.
 * The constructor fills every pool pointer, so the configuration singletons must be ready before
 * it runs, and the other methods can use the pointers without testing them. Simple pools hold one
 * template, composite pools choose theirs by a key, and the automated ones look a template up
 * through a function. `ClearPools` empties the battle's pools but keeps the pool objects for the
 * next battle.
 */
#include "combat/PoolsService.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/weapons/BallisticProjectile.h"
#include "combat/weapons/ConfigShootingMechanics.h"
#include "combat/weapons/HitScanBullet.h"
#include "combat/weapons/Projectile.h"
#include "core/pools/CompositePool.h"
#include "core/pools/ParticleEffects.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigReferences.h"
#include "engine/render/effects/ParticleSystem.h"
#include "ui/widgets/RewardAttractionView.h"

namespace QuorvexGames::Valdrune {

using namespace ObjectsPoolHelper;

namespace {

// Pairs of key and template, from which a composite pool is made.
template <class T>
using Rows = std::vector<std::pair<int, Template<T>>>;

std::array<const ConfigGrenadeLauncherMechanic*, 2> GrenadeLaunchers() {
    const auto& mechanics = *ConfigManager::Master()._configShootingMechanicReferences;
    return {&*mechanics._configGrenadeLauncherMechanic1, &*mechanics._configGrenadeLauncherMechanic2};
}

} // namespace

PoolsService::PoolsService(const TemplatesByKey<ParticleSystem>& footprintParticles) {
    CreateProjectilePool();
    CreateProjectileContactPool();
    CreateRewardAttractionPools();
    CreateBallisticProjectilesPool();
    RobotDestroyParticlesPool = CreateWrapperPool<ParticleSystem, ParticleSystemWrapper>(
        ConfigReferences::Instance()._robotDestroyParticle, 0, " RobotDestroy");
    RobotFootprintParticlesPool =
        CreateCompositeWrapperPool<int, ParticleSystem, ParticleSystemWrapper>(footprintParticles, 0, "Footprints");
}

void PoolsService::CreateProjectilePool() {
    const ConfigReferences& references = ConfigReferences::Instance();
    BaseProjectilesPool = CreatePool(references._baseProjectileTemplate);
    HitScanBulletPool = CreatePool(references._hitScanProjectileTemplate);
    // The key is the configuration's address and not its level, so two guns of the same level
    // still have their own visuals.
    ProjectileVisualPool = std::make_unique<AutomatedPooler<const ConfigGun*, ProjectileVisual>>(
        [](const ConfigGun* gun) { return gun->_rangeParticlesTemplateProjectile; });
}

void PoolsService::CreateProjectileContactPool() {
    Rows<ParticleSystem> contacts;
    // Guns without a contact effect get no entry, which is why `PlayContactEffect` makes the same
    // test before it takes one.
    for (const Asset<ConfigGun>& gun : ConfigMergeSettings::Instance()._guns)
        if (gun->_rangeParticlesTemplateOnContact)
            contacts.emplace_back(gun->_level, gun->_rangeParticlesTemplateOnContact);
    // Launchers share the key space with gun levels here: a launcher whose pool id is 3 would
    // clash with a level 3 gun that has a contact effect.
    for (const ConfigGrenadeLauncherMechanic* launcher : GrenadeLaunchers())
        contacts.emplace_back(launcher->_poolId, launcher->_explosionVfx);
    ProjectileContactParticleByLevelPool =
        CreateCompositeWrapperPool<int, ParticleSystem, ParticleSystemWrapper>(contacts);
}

void PoolsService::CreateBallisticProjectilesPool() {
    Rows<BallisticProjectile> grenades;
    for (const ConfigGrenadeLauncherMechanic* launcher : GrenadeLaunchers())
        grenades.emplace_back(launcher->_poolId, launcher->_ballisticProjectile);
    // This pool holds grenades alone, so here the ids need to differ only between the launchers.
    BallisticProjectilesPool = CreateCompositePool<int, BallisticProjectile>(grenades);
}

void PoolsService::PlayContactEffect(const ConfigGun& gun, Vec3 position, Quat rotation) {
    if (!gun._rangeParticlesTemplateOnContact)
        return;
    // The effect is not kept or given back here, as it returns to the pool by itself.
    Transform& effect = ProjectileContactParticleByLevelPool->Take(gun._level).GetTransform();
    effect.SetPosition(position);
    effect.SetRotation(rotation);
}

void PoolsService::CreateRewardAttractionPools() {
    RewardAttractionViewByTypePool = std::make_unique<AutomatedPooler<MoneyType, RewardAttractionView>>(
        [](MoneyType currency) { return ConfigReferences::Instance().GetAttractionView(currency); });
    // Readies these two currencies ahead of their first use. The call is not awaited, so the
    // constructor goes on without it.
    for (const MoneyType currency : {MoneyType::Cash, MoneyType::Gems})
        (*RewardAttractionViewByTypePool)[currency].InitAsync(1);
}

void PoolsService::ClearPools() {
    BaseProjectilesPool->Clear();
    HitScanBulletPool->Clear();
    ProjectileVisualPool->Clear();
    ProjectileContactParticleByLevelPool->Clear();
    RobotDestroyParticlesPool->Clear();
    RobotFootprintParticlesPool->Clear();
    BallisticProjectilesPool->Clear();
}

} // namespace QuorvexGames::Valdrune
