#pragma once

#include "core/pools/WrapperPool.h"
#include "engine/render/effects/ParticleSystem.h"

namespace QuorvexGames::Valdrune {

/// Plays its particle system when it is taken, and releases itself when that has finished or is deactivated.
class ParticleSystemWrapper final : public WrapperObject<ParticleSystem> {
public:
    void Init() override;
    void Release() override;

private:
    TaskHandle _watcher;
};

/// A pooled group of particle systems that releases itself when the first of them has finished.
class MultyParticlesEffect final : public PoolableObject {
public:
    void SetLayer(std::string_view layer);
    void Play();
    void Release() override;

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> _particles;
    TaskHandle _watcher;
};

} // namespace QuorvexGames::Valdrune
