#pragma once

#include "boosters/config/ConfigBooster.h"
#include "boosters/effects/Booster.h"
#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Valdrune {

class CopyPosition;

/// Follows a robot and hurts whatever is around it, in pulses. It rests while the robot is dead.
class EMFieldItem final : public PoolableObject {
public:
    /// `recipe` is the lasting effect, and "<recipe>_pulse" that of a pulse; both are drawn for a radius of 10.
    static EMFieldItem& Build(GameObject& root, const std::string& recipe);

    void Initialize(Robot& robot, const EMFieldConfig& config);
    void Release() override;

private:
    void OnUpdate() override;
    void Pulse();

    Ref<CopyPosition> _tracer;
    Ref<ParticleSystem> _pulseEffect;
    Ref<Robot> _robot;
    const EMFieldConfig* _config = nullptr;
    float _currentDelay = 0; ///< Seconds to the next pulse.
    std::array<Collider*, 10> _enemiesBuffer{};
};

class EMField final : public Booster<EMFieldConfig> {
public:
    using PoolKey = std::pair<const EMFieldConfig*, MapTypes>;

    EMField(const EMFieldConfig& config, BoostersService& service, ICompositePool<PoolKey, EMFieldItem>& pool)
        : Booster(config, service), _pool(pool) {}

    void Use(Robot& user) override;
    void Dispose() override;

private:
    ICompositePool<PoolKey, EMFieldItem>& _pool;
    Ref<EMFieldItem> _item;
};

} // namespace QuorvexGames::Valdrune
