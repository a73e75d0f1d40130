/*
 * Simulates and draws a burst or stream of sprites. `Play` starts the emission, and each update
 * moves the living particles, removes the expired, emits what is due and only then raises the
 * events. Positions are local to the rectangle; the pull of an attractor is applied in `Paint`
 * alone and never enters the simulation.
 */
#include "engine/canvas/CanvasParticles.h"

#include "engine/base/Time.h"
#include "engine/canvas/draw/CanvasPainter.h"
#include "engine/canvas/draw/SpriteLibrary.h"

namespace QuorvexGames::Engine {

void CanvasParticles::Play() {
    _isEmitting = true;
    // Only the emission starts again; particles still alive from an earlier play fly on.
    _elapsed = _due = 0;
    Emit(Burst);
}

void CanvasParticles::Clear() {
    _isEmitting = false;
    _particles.clear();
}

void CanvasParticles::OnEnable() {
    if (PlaysOnEnable)
        Play();
}

void CanvasParticles::OnUpdate() {
    if (!IsPlaying())
        return;
    const float seconds = RealTime ? Time::RealDelta() : Time::Delta();
    for (Particle& particle : _particles) {
        // Exponential decay makes the slowing independent of the frame rate: a drag of 2 leaves
        // about 37% of the speed after half a second, in however many frames.
        particle.Velocity = particle.Velocity * std::exp(-Drag * seconds) - Vec2(0, Gravity * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // Removed before the emission below, so that new particles are first aged in the next update.
    const auto finished =
        std::erase_if(_particles, [this](const Particle& particle) { return particle.Age >= Lifetime; });

    if (_isEmitting) {
        _due += Rate * seconds;
        const int count = int(_due);
        // The fraction is carried over: a rate of 50 at 0.016 seconds a frame owes 0.8, then 1.6,
        // which emits one and keeps 0.6.
        _due -= float(count);
        Emit(count);
        _elapsed += seconds;
        if (_elapsed >= Duration && Looping)
            Emit(Burst), _elapsed = 0;
        // Without looping or a rate, emission ends in the first update after the burst.
        _isEmitting = Looping || (Rate > 0 && _elapsed < Duration);
    }

    // Decided before any handler runs, so a `Play` or `Clear` in one does not alter whether the
    // last event follows.
    const bool isOver = !IsPlaying();
    for (std::size_t i = 0; i < finished; ++i)
        ParticleFinished.Raise();
    if (isOver)
        LastParticleFinished.Raise();
}

void CanvasParticles::Emit(int count) {
    const auto between = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        // Each has its own slice of the spread, so that a small burst is not lopsided.
        const float heading = glm::radians(Direction + ((float(i) + _random.Value()) / float(count) - 0.5f) * Spread);
        const float spin = between(Spin);
        _particles.push_back({.Position = _random.InsideUnitCircle() * Radius,
                              .Velocity = Vec2(std::sin(heading), std::cos(heading)) * between(Speed),
                              .Size = between(Size),
                              .Angle = spin == 0 ? 0 : _random.Range(0.0f, 360.0f),
                              .Spin = spin,
                              .Tint = Colors.empty() ? Color::White() : Colors[_random.Range(0, int(Colors.size()))]});
    }
}

void CanvasParticles::Paint(CanvasPainter& painter) {
    if (_particles.empty())
        return;
    // Requested once for all particles, at the largest size that they start with.
    const Atlas::Region* region =
        Sprite ? &painter.SpriteFor(SpriteLibrary::Instance().Get(Sprite), Vec2(Size.y)) : nullptr;
    const Vec2 goal = Attractor ? GetRect().ScreenToLocal(Attractor->Position()) : Vec2();
    for (const Particle& particle : _particles) {
        const float life = Clamp01(particle.Age / Lifetime);
        // Cubed, so that at half its life a particle has covered an eighth of the way, and at the
        // end all of it.
        const Vec2 center = Attractor ? Lerp(particle.Position, goal, life * life * life) : particle.Position;
        // Grows to full size within the first twelfth of its life.
        const float popIn = Clamp01(life * 12), radians = glm::radians(particle.Angle);
        const Vec2 right =
            Vec2(std::cos(radians), std::sin(radians)) * particle.Size * popIn * Lerp(1, EndScale, life) / 2.0f;
        // `right` turned by a quarter, which keeps the sprite square.
        const Vec2 up(-right.y, right.x);
        // With 0.3 it is opaque until 70% of its life and half faded at 85%.
        const float alpha = FadeOut > 0 ? Clamp01((1 - life) / FadeOut) : 1;
        painter.SetInk(Color.WithAlpha(alpha) * particle.Tint, Additive);
        const CanvasPainter::Corner corners[] = {{center - right - up, {0, 0}},
                                                 {center + right - up, {1, 0}},
                                                 {center + right + up, {1, 1}},
                                                 {center - right + up, {0, 1}}};
        painter.Polygon(corners, region);
    }
}

} // namespace QuorvexGames::Engine
