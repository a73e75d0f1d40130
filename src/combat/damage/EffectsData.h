#pragma once

#include "combat/Forward.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

/// Something that a weapon leaves on its victim.
class IShootingMechanicEffect {
public:
    virtual ~IShootingMechanicEffect() = default;

    /// Seconds left; it acts while this is above 0.
    virtual float LifeTime() const = 0;
    virtual void Update(float deltaTime) = 0;
    /// Starts its duration again.
    virtual void Reset() = 0;
    virtual const Template<ParticleSystem>& GetEffectVfx() const = 0;
    virtual void Dispose() = 0;
};

/// An effect with the particles that show it.
struct EffectsData {
    Ref<IDamageSource> Source;
    std::unique_ptr<IShootingMechanicEffect> EffectComponent;
    Ref<ParticleSystem> EffectParticles;

    void Update(float deltaTime);
    void UpdateEffects() const;
};

/// The effects on one victim: one for each source, kept when it runs out so that the next hit can revive it.
class ShootingMechanicEffects {
public:
    /// Renews the source's effect if there is one, dropping the new one.
    void Add(IDamageSource& source, std::unique_ptr<IShootingMechanicEffect> effect, Transform& owner, Vec3 position);
    void Update(float deltaTime);
    void Dispose();
    /// Forgets them, and destroys their particles.
    void Clear();

private:
    std::vector<std::shared_ptr<EffectsData>> _effects;
};

} // namespace QuorvexGames::Valdrune
