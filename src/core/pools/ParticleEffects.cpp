/*
 * Returns particle effects to their pools without help from the caller. Starting an effect also
 * starts a task that waits until its particles are over and then calls `Release`, which stops that
 * task in turn.
 */
#include "core/pools/ParticleEffects.h"

#include "engine/scene/Layers.h"

namespace QuorvexGames::Valdrune {

namespace {

Task<> ReleaseWhenOver(PoolableObject* effect, std::vector<Ref<ParticleSystem>> particles) {
    co_await NextFrame();
    std::vector<Signal*> wakers;
    for (const Ref<ParticleSystem>& system : particles)
        wakers.push_back(&system->Changes());
    const auto isPlaying = [&particles] {
        // One stopped or inactive system ends the wait: with systems lasting 1, 2 and 5 seconds,
        // the group is released after about 1. An empty list counts as over.
        return !particles.empty() && std::ranges::all_of(particles, [](const Ref<ParticleSystem>& system) {
            return system->IsPlaying() && system->GetObject().IsActiveInHierarchy();
        });
    };
    co_await WaitWhile(isPlaying, std::move(wakers));
    effect->Release();
}

} // namespace

void ParticleSystemWrapper::Init() {
    // The base activates the object first, as the watcher takes an inactive one for finished.
    PoolableObject::Init();
    Item().Play();
    _watcher = Run(ReleaseWhenOver(this, {Item()}));
}

void ParticleSystemWrapper::Release() {
    _watcher.Stop();
    Item().Stop();
    PoolableObject::Release();
}

void MultyParticlesEffect::OnCreate() {
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>())
        _particles.emplace_back(system);
}

void MultyParticlesEffect::SetLayer(std::string_view layer) {
    for (const auto& system : _particles)
        system->GetObject().SetLayer(Layers::Named(layer));
}

// Taking the effect does not start it; without this call no watcher runs to release it.
void MultyParticlesEffect::Play() {
    for (const auto& system : _particles)
        system->Play();
    _watcher.Stop();
    _watcher = Run(ReleaseWhenOver(this, _particles));
}

void MultyParticlesEffect::Release() {
    _watcher.Stop();
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
