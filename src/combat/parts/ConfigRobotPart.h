#pragma once

#include "combat/Forward.h"
#include "engine/render/recipe/RecipeNames.h"
#include "engine/scene/Template.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class MergeGridItem;

/// What one level of a bottom, top or gun is like.
class ConfigRobotPart : public ConfigAsset {
public:
    int _level = 1;
    Template<MergeGridItem> _mergeGridItem;
    MaterialName _defaultMaterial; ///< With the default skin. None leaves the model as it is.

    RECORD(ConfigRobotPart, (), _level, _mergeGridItem, _defaultMaterial)
};

class ConfigBottom final : public ConfigRobotPart {
public:
    Template<PartBottom> _partBottomTemplate;
    float _movementSpeed = 5;                   ///< Units a second.
    float _movementSpeedSyncedToAnimation = 10; ///< The speed at which its walk plays at the normal rate.
    float _rotationSpeed = 1000;                ///< Degrees a second, under the joystick.
    Template<> MovementEffect;                  ///< It leaves footprints when this and the next are both set.
    Template<ParticleSystem> Footprint;
    Template<ParticleSystem> FlyingEffect;

    // Units a second at which the merge screen's backdrop passes, at ease and while the player taps.
    float _environmentMoveSpeed = 0;
    float _backgroundMoveSpeed = 0;
    float _environmentMoveSpeedFast = 0;
    float _backgroundMoveSpeedFast = 0;

    RECORD(ConfigBottom, (ConfigRobotPart), _partBottomTemplate, _movementSpeed, _movementSpeedSyncedToAnimation,
           _rotationSpeed, MovementEffect, Footprint, FlyingEffect, _environmentMoveSpeed, _backgroundMoveSpeed,
           _environmentMoveSpeedFast, _backgroundMoveSpeedFast)
};

class ConfigTop final : public ConfigRobotPart {
public:
    Template<PartTop> _partTopTemplate;
    float _rotationSpeed = 500; ///< Degrees a second.

    RECORD(ConfigTop, (ConfigRobotPart), _partTopTemplate, _rotationSpeed)
};

enum class GunAttackType { SingleProjectile = 0, MultipleProjectiles = 5, Hitscan = 10 };
ENUM_NAMES(GunAttackType, SingleProjectile, MultipleProjectiles, Hitscan)

enum class GunsLayoutType { Single = 0, Double = 10, Triple = 20 };
ENUM_NAMES(GunsLayoutType, Single, Double, Triple)

enum class ShootingMechanicTypes {
    Default = 0,
    FlameThrower1 = 100,
    FlameThrower2 = 101,
    GrenadeLauncher1 = 200,
    GrenadeLauncher2 = 201,
};
ENUM_NAMES(ShootingMechanicTypes, Default, FlameThrower1, FlameThrower2, GrenadeLauncher1, GrenadeLauncher2)

/// Rows count by their position; `_loop` is only a label.
struct GunStatsByLoopData {
    int _loop = 0;
    float _damageMultiplier = 0;

    RECORD(GunStatsByLoopData, (), _loop, _damageMultiplier)
};

class ConfigGun final : public ConfigRobotPart {
public:
    Template<PartGun> _partGunTemplate;
    float _delayBetweenShots = 1; ///< Seconds in which it neither fires nor reloads.
    float _reloadSpeed = 1;       ///< Rounds a second.
    int _ammoPerMagazine = 5;
    GunsLayoutType _gunsLayout = GunsLayoutType::Single;
    GunAttackType _gunAttackType = GunAttackType::SingleProjectile;
    Template<HitScanBullet> _hitScanBulletTemplate;
    float _damage = 1;                ///< Of one hit.
    float _projectileSpeed = 5;       ///< Units a second.
    Vec2 _projectileSpeedRange{3, 5}; ///< The same for the pellets of a fan.
    float _autoAimSpeed = 5;          ///< About radians a second by which the player's shots home.
    float _duration = 0.25f;          ///< Seconds for which a hit-scan line shows.
    float _hitscanRadius = 0.5f;
    int _amountOfProjectiles = 6;
    float _spreadAngle = 5;                               ///< Degrees from edge to edge of a fan.
    Template<ParticleSystem> _rangeParticlesTemplateSelf; ///< At the muzzle.
    Template<ProjectileVisual> _rangeParticlesTemplateProjectile;
    Template<ParticleSystem> _rangeParticlesTemplateOnContact;
    ShootingMechanicTypes _shootingMechanicType = ShootingMechanicTypes::Default;
    std::vector<GunStatsByLoopData> _gunStatsByLoopData;

    /// `_damage` times the multiplier of every loop up to that of `partLevel`, rounded.
    float GetDamageValue(int partLevel) const;

    RECORD(ConfigGun, (ConfigRobotPart), _partGunTemplate, _delayBetweenShots, _reloadSpeed, _ammoPerMagazine,
           _gunsLayout, _gunAttackType, _hitScanBulletTemplate, _damage, _projectileSpeed, _projectileSpeedRange,
           _autoAimSpeed, _duration, _hitscanRadius, _amountOfProjectiles, _spreadAngle, _rangeParticlesTemplateSelf,
           _rangeParticlesTemplateProjectile, _rangeParticlesTemplateOnContact, _shootingMechanicType,
           _gunStatsByLoopData)
};

} // namespace QuorvexGames::Valdrune
