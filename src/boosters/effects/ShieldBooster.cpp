/*
 * Shields a robot by setting its shield status, and hangs a pooled bubble on its damage point for
 * show.
 */
#include "boosters/effects/ShieldBooster.h"

#include "combat/robot/Robot.h"
#include "core/util/ExtensionMethods.h"

namespace QuorvexGames::Valdrune {

void ShieldComponent::Init() {
    PoolableObject::Init();
    // A reused bubble still has the flag from its last closing, and would not open without this.
    _animator->SetBool(EndAnimationParameter, false);
}

void ShieldBooster::Use(Robot& user) {
    _user = user;
    _shield = _shieldPool.Take();
    Transform& shield = _shield->GetTransform();
    shield.SetParent(&*user._damageTransform, Keep::Local);
    shield.ResetLocal();
    // Set after parenting, so the configured size holds whatever the robot's own scale.
    ExtensionMethods::SetGlobalScale(shield, Config._scale);
    shield.SetLocalPosition(Config._positionOffset);
    user.SetShieldStatus(true);
    Booster::Use(user);
}

void ShieldBooster::Dispose() {
    if (_user)
        _user->SetShieldStatus(false);
    if (ShieldComponent* shield = std::exchange(_shield, nullptr).Get()) {
        shield->Deactivate();
        shield->Release();
    }
    Booster::Dispose();
}

} // namespace QuorvexGames::Valdrune
