#pragma once

#include "engine/base/Random.h"
#include "engine/canvas/Graphic.h"

namespace QuorvexGames::Engine {

/// Sprites that fly from its pivot. Lengths are canvas units; a `Vec2` of one quantity is its least and its most.
class CanvasParticles final : public Graphic {
public:
    Engine::Sprite Sprite;
    std::vector<Engine::Color> Colors; ///< Each particle takes one; none: white.
    bool Additive = false;
    int Burst = 0;      ///< Particles at the start.
    float Rate = 0;     ///< Particles a second from then on.
    float Duration = 1; ///< Seconds of emission.
    bool Looping = false;
    bool PlaysOnEnable = false;
    bool RealTime = true;
    float Lifetime = 1;                ///< Seconds.
    float Radius = 0;                  ///< Of the disc that they start in.
    float Direction = 0, Spread = 360; ///< Degrees, clockwise from up.
    Vec2 Speed{200, 400};
    Vec2 Size{40, 60};
    Vec2 Spin;            ///< Degrees a second.
    float Gravity = 0;    ///< Downwards.
    float Drag = 0;       ///< Per second.
    float EndScale = 1;   ///< Their size at the end of life.
    float FadeOut = 0.3f; ///< The share of life over which they fade.
    /// When set, each particle is drawn towards it ever faster and arrives as its life ends.
    Ref<Transform> Attractor;

    Event<> ParticleFinished;
    Event<> LastParticleFinished;

    /// Starts the emission afresh.
    void Play();
    /// Ends the emission; the living particles fly on.
    void Stop() { _isEmitting = false; }
    /// Also removes those, without any event. Disabling does the same.
    void Clear();
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }

    void Paint(CanvasPainter& painter) override;

private:
    struct Particle {
        Vec2 Position, Velocity;
        float Size, Angle, Spin;
        float Age = 0;
        Engine::Color Tint;
    };

    void OnCreate() override { _random = RandomGenerator(GetHandle().Index + 1); }
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnUpdate() override;
    void Emit(int count);

    std::vector<Particle> _particles;
    RandomGenerator _random;
    float _elapsed = 0;
    float _due = 0; ///< Particles that the rate owes.
    bool _isEmitting = false;
};

} // namespace QuorvexGames::Engine
