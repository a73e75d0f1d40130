/*
 * Runs the effects on a victim and keeps their particles in step with them. The list holds one
 * entry for each source, so a repeated Add only resets the effect already there. An effect that
 * has run out stays listed with its particles stopped, until a reset lifts its LifeTime above 0
 * again.
 */
#include "combat/damage/EffectsData.h"

#include "combat/damage/IDamageable.h"
#include "engine/render/effects/ParticleSystem.h"

namespace QuorvexGames::Valdrune {

void EffectsData::Update(float deltaTime) {
    EffectComponent->Update(deltaTime);
    UpdateEffects();
}

void EffectsData::UpdateEffects() const {
    if (EffectComponent->LifeTime() > 0)
        EffectParticles->Play();
    else
        EffectParticles->Stop();
}

void ShootingMechanicEffects::Add(IDamageSource& source, std::unique_ptr<IShootingMechanicEffect> effect,
                                  Transform& owner, Vec3 position) {
    for (const auto& held : _effects)
        if (held->Source == &source)
            return held->EffectComponent->Reset();
    ParticleSystem& particles = effect->GetEffectVfx().Instantiate(&owner);
    particles.GetTransform().SetPosition(position);
    _effects.push_back(std::make_shared<EffectsData>(EffectsData{source, std::move(effect), particles}));
}

void ShootingMechanicEffects::Update(float deltaTime) {
    // An effect may kill, and whoever hears of that may clear this list.
    for (std::size_t i = 0; i < _effects.size(); ++i)
        std::shared_ptr(_effects[i])->Update(deltaTime);
}

void ShootingMechanicEffects::Dispose() {
    for (const auto& held : _effects) {
        // The particles are updated after the effect, since they follow the LifeTime it has then.
        held->EffectComponent->Dispose();
        held->UpdateEffects();
    }
}

void ShootingMechanicEffects::Clear() {
    Dispose();
    // The list is emptied before anything is destroyed, so code set off by that finds no stale
    // entries.
    for (const auto& held : std::exchange(_effects, {}))
        held->EffectParticles->GetObject().Destroy();
}

} // namespace QuorvexGames::Valdrune
