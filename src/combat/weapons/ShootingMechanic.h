#pragma once

#include "combat/Forward.h"
#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

/// How a gun fires: it owns the ammunition, and turns a pull of the trigger into shots.
class IShootingMechanic : public Object {
public:
    Event<float> AmmoChanged;
    Event<> Reseted;

    /// In the middle of a continuous action, as a burning flame is.
    virtual bool IsActive() const { return false; }
    virtual float Ammo() const = 0;
    virtual void Shoot() = 0;
    virtual void Update(float deltaTime) = 0;
    /// Back to a full gun that is ready.
    virtual void Reset() = 0;
};

/// The damage of one pull of the trigger, which all of its shots carry.
struct RolledDamage {
    float Amount = 0;
    bool IsCritical = false;
};

/// The magazine, and what the mechanics have in common.
class BaseShootingMechanic : public IShootingMechanic {
public:
    float Ammo() const final { return _ammo; }
    void Update(float deltaTime) override;
    void Reset() override;

protected:
    explicit BaseShootingMechanic(RobotGun& gun);

    /// Clamped to the magazine.
    void SetAmmo(float ammo);
    virtual void Reload(float deltaTime);
    void EnableGun(bool isActive) { _canShoot = _canReload = isActive; }

    bool CanFireRound() const { return _canShoot && _ammo >= 1; }
    RolledDamage RollDamage() const;
    /// The gun whose turn it is.
    PartGun& CurrentGun() const;
    /// Spends a round, with a flash and a bang.
    void Discharge(const Transform& muzzle);
    /// Passes the turn on, and neither fires nor reloads for the gun's delay.
    void StartCooldown();
    void PlayGunSound() const;

    RobotGun& _gun; ///< It owns this mechanic.
    Robot& _robot;
    const ConfigGun& _configGun;
    bool _canShoot = false;
    bool _canReload = false;

private:
    float _ammo = 0;
    std::size_t _currentGunID = 0;
    TaskHandle _cooldown;
};

} // namespace QuorvexGames::Valdrune
