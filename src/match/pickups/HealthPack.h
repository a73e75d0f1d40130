#pragma once

#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Valdrune {

class Robot;

/// Heals the first hurt robot that touches it.
class HealthPack final : public PoolableObject {
public:
    static HealthPack& Build(GameObject& root);

    void Init() override;
    /// Until its release, a robot at full health takes it too.
    void DisableFullHpCheck() { _checkFullHp = false; }
    void Apply(Robot& robot);

private:
    void OnTriggerEnter(Collider& other) override;

    float _healPercent = 0; ///< Of a robot's maximum.
    bool _checkFullHp = true;
};

/// A place in the arena where health packs appear.
class HealthPackSpawn final : public Component {
public:
    Ref<Valdrune::HealthPack> HealthPack; ///< The one it received last.

    /// Not while that pack is in use, wherever it now is.
    bool IsFree() const { return !HealthPack || !HealthPack->IsUsed(); }

    void SpawnHealthPack(Valdrune::HealthPack& pack) {
        HealthPack = pack;
        pack.GetTransform().SetPosition(GetTransform().Position());
    }
};

} // namespace QuorvexGames::Valdrune
