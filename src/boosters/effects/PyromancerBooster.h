#pragma once

#include "boosters/config/ConfigBooster.h"
#include "boosters/effects/Booster.h"
#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Engine {
class TrailRenderer;
}

namespace QuorvexGames::Valdrune {

/// Circles its owner and hurts what it touches, at every touch.
class CircularItem final : public PoolableObject {
public:
    /// `name` is that of its model under "boosters/", of its lasting effect, and with "_hit" of its sparks.
    static CircularItem& Build(GameObject& root, const std::string& name, Color trailColor, float radius);

    /// `angle` is its place in the ring, in degrees.
    void Initialize(Robot& robot, const CircularItemConfig& parameters, float angle);
    void Release() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    /// Goes to its place without leaving a streak.
    void Preset();
    void PlaceAt(double time);

    std::vector<Ref<TrailRenderer>> _trails;
    Ref<ParticleSystem> _hitEffect;
    Ref<Robot> _robot;
    CircularItemConfig _config;
    float _angle = 0;
    float _defaultHeight = 0; ///< Of the ring, in the world.
};

/// Puts a ring of items around its user: fire, ice or saws.
class PyromancerBooster final : public Booster<PyromancerConfig> {
public:
    PyromancerBooster(const PyromancerConfig& config, BoostersService& service, IPool<CircularItem>& pool)
        : Booster(config, service), _pool(pool) {}

    void Use(Robot& robot) override;
    void Dispose() override;

private:
    IPool<CircularItem>& _pool;
    Ref<Robot> _robot;
    std::vector<Ref<CircularItem>> _items;
};

} // namespace QuorvexGames::Valdrune
