#pragma once

#include "engine/base/Random.h"
#include "engine/render/Renderable.h"

namespace QuorvexGames::Engine {

struct Emitter;
struct ParticleEffect;

/// Plays a recipe of assets/effects/ (see docs/content.md), all of its emitters together, along its object's +z and at
/// its object's scale. Deactivating the object stops it and removes its particles.
class ParticleSystem final : public Renderable {
public:
    // What every late update reads comes first, next to what the scene reads of each component.
    bool PlayOnEnable = false;
    bool UseRealTime = false;

private:
    struct Particle;
    struct Stream;

    bool _emitting = false;
    /// Of all streams, stream after stream, so that a late update reads them in one pass.
    std::vector<Particle> _particles;
    std::vector<Stream> _streams; ///< One for each emitter.

public:
    Color Tint;
    Vec2 ViewShare{0, INFINITY}; ///< The least and the most of the view's height that a particle covers.
    float Reach = 1;             ///< Scales the particles' speed, and so how far they get.

    /// Throws when there is no recipe of that name.
    explicit ParticleSystem(std::string_view recipe, bool playOnEnable = false);
    ~ParticleSystem() override;

    static bool Exists(std::string_view recipe);
    /// Of every recipe, sorted.
    static std::vector<std::string> Names();
    /// Stops it and removes its particles.
    void SetRecipe(std::string_view recipe);

    /// Starts it, unless it is emitting. The first particles appear in the late update, so it may still be moved.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();
    /// While it emits or has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    /// Raised when it may have begun or ceased to play, or to run.
    Signal& Changes() { return _changes; }
    int ParticleCount() const;

    void Submit(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void Animate(float seconds);
    void Emit(Stream& stream, float seconds);
    void Spawn(Stream& stream, Vec3 origin, float age);
    /// `fall` is the speed that gravity takes away in that time.
    static void Advance(Particle& particle, const Emitter& emitter, float seconds, float fall);

    const ParticleEffect* _effect = nullptr;
    RandomGenerator _random;
    Vec3 _lastPosition; ///< Of the object, at the last update.
    float _time = 0;    ///< Seconds since `Play`.
    Signal _changes;
};

} // namespace QuorvexGames::Engine
