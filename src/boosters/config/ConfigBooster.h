#pragma once

#include "data/GameEnums.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Engine {
class ParticleSystem;
}

namespace QuorvexGames::Valdrune {

class CircularItem;
class Drone;
class DroneProjectile;
class EMFieldItem;
class ShieldComponent;

/// Flags.
enum class UsageRestrictions : std::uint8_t { Player = 1, Bot = 2, PlayerAndBot = 3 };
ENUM_NAMES(UsageRestrictions, Player, Bot, PlayerAndBot)

/// Whether a booster's card shows before the player has owned one.
enum class Visibility : std::uint8_t { AlwaisVisible = 1, OnlyAfterPurchase = 2 };
ENUM_NAMES(Visibility, AlwaisVisible, OnlyAfterPurchase)

/// What every booster has. The subclass decides what it does in battle.
class ConfigBooster : public ConfigAsset {
public:
    BoosterType _boosterType = BoosterType::None;
    BoosterActionType _boosterActionType = BoosterActionType::Passive; ///< Chooses its slot's background.
    Sprite _bonusIcon;
    Sprite _inactiveIcon;                      ///< On a hidden or locked card.
    std::string _bonusName, _bonusDescription; ///< Translation keys.
    std::string _id;                           ///< Its name in analytics.
    float _duration = 0;                       ///< Seconds.
    float _cooldown = 0;                       ///< Seconds, from the end of the duration.
    bool _increaseMoveSpeed = false;
    float _bonusMoveSpeedPercent = 0;
    UsageRestrictions _restrictedTo = UsageRestrictions::Player;
    Visibility _visibility = Visibility::AlwaisVisible;

    std::string BonusName() const;
    std::string BonusDescription() const;
    bool IsUsableByBots() const { return (int(_restrictedTo) & int(UsageRestrictions::Bot)) != 0; }

    RECORD(ConfigBooster, (), _boosterType, _boosterActionType, _bonusIcon, _inactiveIcon, _bonusName,
           _bonusDescription, _id, _duration, _cooldown, _increaseMoveSpeed, _bonusMoveSpeedPercent, _restrictedTo,
           _visibility)
};

class ShieldConfig final : public ConfigBooster {
public:
    Vec3 _positionOffset; ///< In the axes of the robot's damage transform.
    Vec3 _scale{1};       ///< In the world.
    Template<ShieldComponent> _shield;

    RECORD(ShieldConfig, (ConfigBooster), _positionOffset, _scale, _shield)
};

class EMFieldConfig final : public ConfigBooster {
public:
    float _damagePercent = 0; ///< Of the victim's full health, at each pulse.
    float _radius = 0;
    float _delay = 0; ///< Seconds between pulses.
    Vec3 _positionOffset;
    Template<EMFieldItem> _lightVfx, _darkVfx;

    const Template<EMFieldItem>& GetVFX(MapTypes illumination) const;

    RECORD(EMFieldConfig, (ConfigBooster), _damagePercent, _radius, _delay, _positionOffset, _lightVfx, _darkVfx)
};

class AuxiliaryDroneConfig final : public ConfigBooster {
public:
    float _droneDamagePercent = 0;       ///< Of the victim's full health, at each shot.
    float _droneAttackSpeed = 0;         ///< Seconds between shots.
    float _droneMoveSpeed = 0;           ///< How fast it closes in on its place, and radians a second of turning.
    float _droneProjectileMoveSpeed = 0; ///< Units, and radians of turning, a second.
    Vec3 _dronePositionOffset;           ///< From the gun, in world axes.
    Template<Drone> _drone;
    Template<DroneProjectile> _droneProjectile;
    Template<ParticleSystem> _shotEffect; ///< Optional.

    RECORD(AuxiliaryDroneConfig, (ConfigBooster), _droneDamagePercent, _droneAttackSpeed, _droneMoveSpeed,
           _droneProjectileMoveSpeed, _dronePositionOffset, _drone, _droneProjectile, _shotEffect)
};

struct CircularItemConfig {
    float _damagePercent = 0; ///< Of the victim's full health, at each touch.
    float _rotationSpeed = 0; ///< Degrees a second.
    float _rotationRadius = 0;

    RECORD(CircularItemConfig, (), _damagePercent, _rotationSpeed, _rotationRadius)
};

/// Of every booster that circles the robot with something.
class PyromancerConfig final : public ConfigBooster {
public:
    std::uint16_t _itemsCount = 0;
    CircularItemConfig _parameters;
    Template<CircularItem> _itemTemplate;

    RECORD(PyromancerConfig, (ConfigBooster), _itemsCount, _parameters, _itemTemplate)
};

} // namespace QuorvexGames::Valdrune
