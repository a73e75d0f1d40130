#pragma once

#include "combat/Forward.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

/// A layer mask, which a file gives as a list of layer names.
struct NamedLayers {
    std::vector<std::string> Names;
    LayerMask Mask = 0;

    void Serialize(Archive& archive);
};

class ConfigFlameThrowerMechanic final : public ConfigAsset {
public:
    Template<ParticleSystem> _flameVfx;
    float _ammoWasteRate = 0;                       ///< Rounds a second.
    float _minPercentForShootingAfterReloading = 0; ///< Of the magazine.
    float _damageDelay = 0;                         ///< Seconds between hits.
    float _coneAngle = 0;                           ///< Degrees from edge to edge.
    float _coneLength = 0; ///< A sphere of this radius is swept this far, so the flame reaches twice as far.
    float _detectAreaRadius = 0;
    Template<ParticleSystem> _burningVfx;
    float _burningDuration = 0;       ///< Seconds.
    int _burningDamageInPercents = 0; ///< Of the gun's damage.
    float _burningDamageDelay = 0;    ///< Seconds.
    NamedLayers _targetLayers;
    NamedLayers _obstacleLayers;

    RECORD(ConfigFlameThrowerMechanic, (), _flameVfx, _ammoWasteRate, _minPercentForShootingAfterReloading,
           _damageDelay, _coneAngle, _coneLength, _detectAreaRadius, _burningVfx, _burningDuration,
           _burningDamageInPercents, _burningDamageDelay, _targetLayers, _obstacleLayers)
};

enum class GunOrderTypes { Left = 0, Middle = 1, Right = 2 };
ENUM_NAMES(GunOrderTypes, Left, Middle, Right)

class ConfigGrenadeLauncherMechanic final : public ConfigAsset {
public:
    Template<BallisticProjectile> _ballisticProjectile;
    Template<ParticleSystem> _explosionVfx;
    int _poolId = 0;            ///< The key of its pools; it differs from every gun's level.
    float _firingAngle = 0;     ///< Degrees above level.
    float _speedMultiplier = 0; ///< Of gravity: the arc stays the same, and is flown faster.
    float _lifeTime = 0;        ///< Seconds after which a grenade that has met nothing expires.
    float _explosionOuterRadius = 0;
    float _explosionInnerRadius = 10;
    float _outerRadiusDamageFactor = 0.5f;
    float _projectileMinRotationSpeed = 0; ///< Degrees in a physics step.
    float _projectileMaxRotationSpeed = 0;
    NamedLayers _targetLayers;
    bool _isShotFromAllGuns = false; ///< Fires volleys.
    float _shotDelay = 0;            ///< Seconds between the grenades of a volley.
    std::vector<GunOrderTypes> _gunsOrder;

    void Validate() const;

    RECORD(ConfigGrenadeLauncherMechanic, (), _ballisticProjectile, _explosionVfx, _poolId, _firingAngle,
           _speedMultiplier, _lifeTime, _explosionOuterRadius, _explosionInnerRadius, _outerRadiusDamageFactor,
           _projectileMinRotationSpeed, _projectileMaxRotationSpeed, _targetLayers, _isShotFromAllGuns, _shotDelay,
           _gunsOrder)
};

class ConfigShootingMechanicReferences final : public ConfigAsset {
public:
    Asset<ConfigFlameThrowerMechanic> _configFlameThrowerMechanic1;
    Asset<ConfigFlameThrowerMechanic> _configFlameThrowerMechanic2;
    Asset<ConfigGrenadeLauncherMechanic> _configGrenadeLauncherMechanic1;
    Asset<ConfigGrenadeLauncherMechanic> _configGrenadeLauncherMechanic2;

    RECORD(ConfigShootingMechanicReferences, (), _configFlameThrowerMechanic1, _configFlameThrowerMechanic2,
           _configGrenadeLauncherMechanic1, _configGrenadeLauncherMechanic2)
};

} // namespace QuorvexGames::Valdrune
