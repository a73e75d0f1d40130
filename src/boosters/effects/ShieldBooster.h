#pragma once

#include "boosters/config/ConfigBooster.h"
#include "boosters/effects/Booster.h"
#include "core/pools/PoolableObject.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

/// The bubble around a shielded robot. It is only a look: the robot's flag protects it.
class ShieldComponent final : public PoolableObject {
public:
    static ShieldComponent& Build(GameObject& root);

    void Init() override;
    /// Has it close and then release itself.
    void Deactivate() { _animator->SetBool(EndAnimationParameter, true); }

private:
    static constexpr AnimatorId EndAnimationParameter{"End"};

    void OnDeactivated() { Release(); }

    Ref<Animator> _animator;
};

/// Makes its user ignore all damage.
class ShieldBooster final : public Booster<ShieldConfig> {
public:
    ShieldBooster(const ShieldConfig& config, BoostersService& service, IPool<ShieldComponent>& shieldPool)
        : Booster(config, service), _shieldPool(shieldPool) {}

    void Use(Robot& user) override;
    void Dispose() override;

private:
    IPool<ShieldComponent>& _shieldPool;
    Ref<Robot> _user;
    Ref<ShieldComponent> _shield;
};

} // namespace QuorvexGames::Valdrune
