/*
 * Simulates and draws the particles of one effect. They lie in a single array, grouped by stream
 * in the order of the emitters, and a stream knows just its count, so whatever adds or removes
 * particles must keep array and counts in step. Each late update ages and compacts the array, then
 * emits; Submit later turns what is left into quads. Attached particles stay in the object's space
 * until they are drawn, while the others take its pose and scale at birth.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEffect.h"
#include "engine/render/effects/SpriteAtlas.h"
#include "engine/render/pass/DrawList.h"
#include "engine/render/recipe/RenderLibrary.h"

#include <span>

namespace QuorvexGames::Engine {

namespace {

constexpr std::size_t MostParticles = 256; ///< Of one emitter.
constexpr float LongestStride = 25;        ///< An object that gets further in one frame was put there.
/// How far a particle is drawn towards the camera, in its own radii, so that the ground does not cut it.
constexpr float Prominence = 0.8f;

template <class Value>
Value Along(const std::vector<Value>& keys, float t) {
    // Keys are spread evenly: of three, t = 0.75 gives place 1.5, halfway between the second and
    // the third. At the end, and with a single key, both indices are the last one.
    const float place = t * float(keys.size() - 1);
    const auto before = std::min(std::size_t(place), keys.size() - 1);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - float(before));
}

Vec3 WithinCone(Vec3 axis, float degrees, RandomGenerator& chance) {
    // An even choice of height, not of angle, covers the cap of a sphere evenly instead of
    // crowding its middle. At 180 degrees the height runs from 1 to -1, the whole sphere.
    const float height = Lerp(1.0f, std::cos(glm::radians(degrees)), chance.Value());
    const Vec3 across = YawDirection(chance.Range(0.0f, 360.0f)) * std::sqrt(std::max(1 - height * height, 0.0f));
    return Quat(Axis::Up, axis) * (across + Axis::Up * height);
}

/// The unit directions of a particle's right and top edges.
std::pair<Vec3, Vec3> Sides(ParticleFacing facing, Vec3 velocity, const DrawList& list) {
    if (facing == ParticleFacing::Ground)
        return {Axis::Right, Axis::Forward};
    if (facing == ParticleFacing::Upright)
        return {list.Right, Axis::Up};
    const Vec3 right = facing == ParticleFacing::Motion ? Normalized(glm::cross(velocity, list.Forward)) : Vec3();
    // A particle that stands still, or flies straight along the view, has no sideways direction
    // and is turned like the camera.
    return right == Vec3() ? std::pair(list.Right, list.Up) : std::pair(right, glm::cross(list.Forward, right));
}

} // namespace

/// An attached particle lives in its object's space, any other in the world.
struct ParticleSystem::Particle {
    Vec3 Position, Velocity;
    float Age, Life, Size, Angle, Spin;
};

/// Small, so that the streams of an effect share a line of memory.
struct ParticleSystem::Stream {
    // Points into the effect's emitters, so the streams are rebuilt whenever the effect changes.
    const Emitter* Recipe;
    float Owed = 0;          ///< The part of a particle that its rates have earned.
    std::uint16_t Count = 0; ///< Of its particles, which follow those of the streams before it.
    bool HasStarted = false;
};
// A larger limit would wrap the 16-bit count, and the streams would lose track of their particles.
static_assert(MostParticles <= std::numeric_limits<std::uint16_t>::max());

void ParticleSystem::Advance(Particle& particle, const Emitter& emitter, float seconds, float fall) {
    particle.Age += seconds;
    particle.Angle += particle.Spin * seconds;
    // The caller has already multiplied the fall by time and scale.
    particle.Velocity.y -= fall;
    // Dividing slows a particle without ever turning it back, even in a long frame: a drag of 2
    // over one second leaves a third, where multiplying by 1 - 2 would reverse it.
    particle.Velocity /= 1 + emitter.Drag * seconds;
    particle.Position += particle.Velocity * seconds;
}

ParticleSystem::ParticleSystem(std::string_view recipe, bool playOnEnable)
    : PlayOnEnable(playOnEnable), _random(RenderLibrary::Instance().Seeds.Next()) {
    SetRecipe(recipe);
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::Exists(std::string_view recipe) {
    return RenderLibrary::Instance().EffectRecipes().Contains(recipe);
}

std::vector<std::string> ParticleSystem::Names() {
    return RenderLibrary::Instance().EffectRecipes().Names();
}

void ParticleSystem::SetRecipe(std::string_view recipe) {
    _effect = &RenderLibrary::Instance().GetEffect(recipe);
    SortingOrder = _effect->Order;
    // Stops first, so that the new effect starts from the beginning at the next Play. Streams and
    // particles go together, because the counts describe the array.
    Stop();
    _streams.clear();
    _particles.clear();
    for (const Emitter& emitter : _effect->Emitters)
        _streams.push_back({&emitter});
    _changes.Raise();
}

void ParticleSystem::Play() {
    // Does nothing while it emits. Otherwise time and streams start over, so bursts come again,
    // while particles still alive carry on.
    if (std::exchange(_emitting, true))
        return;
    _time = 0;
    for (Stream& stream : _streams)
        stream.HasStarted = false;
    _changes.Raise();
}

void ParticleSystem::Stop() {
    // Ends the emission alone; living particles finish their lives unless Clear removes them.
    if (std::exchange(_emitting, false))
        _changes.Raise();
}

void ParticleSystem::Clear() {
    for (Stream& stream : _streams)
        stream.Count = 0;
    if (!_particles.empty()) {
        _particles.clear();
        _changes.Raise();
    }
}

int ParticleSystem::ParticleCount() const {
    return int(_particles.size());
}

void ParticleSystem::OnEnable() {
    // Without the base call the renderer would not list the system, and nothing would be drawn.
    Renderable::OnEnable();
    _changes.Raise();
    if (PlayOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    _changes.Raise();
    // Nothing ages while it is disabled, so it is emptied rather than left to show old particles
    // when it returns.
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!IsPlaying())
        return;
    Animate(UseRealTime ? Time::RealDelta() : Time::Delta());
    if (!IsPlaying())
        _changes.Raise();
}

void ParticleSystem::Animate(float seconds) {
    // Only gravity needs the scale, so that marks that lie still read nothing of their transform.
    float scale = NAN;
    std::size_t read = 0, kept = 0;
    for (Stream& stream : _streams) {
        const Emitter& emitter = *stream.Recipe;
        // NaN stands for not read yet, so one reading serves all the streams that need it.
        if (emitter.Gravity != 0 && !emitter.Attached && std::isnan(scale) && stream.Count > 0)
            scale = GetTransform().Scale().y;
        // In an empty stream this may be NaN, which does no harm because no particle there uses
        // it.
        const float fall = emitter.Gravity == 0 ? 0 : emitter.Gravity * (emitter.Attached ? 1 : scale) * seconds;
        const std::size_t first = kept;
        // Survivors move forward over the dead. With streams of 3 and 2 and one death in the
        // first, the first keeps places 0 and 1 and the second moves to 2 and 3. The write place
        // never passes the read place, so no unread particle is lost.
        for (const std::size_t end = read + stream.Count; read < end; ++read) {
            Particle& particle = _particles[read];
            Advance(particle, emitter, seconds, fall);
            if (particle.Age < particle.Life)
                _particles[kept++] = particle;
        }
        stream.Count = std::uint16_t(kept - first);
    }
    _particles.resize(kept);
    // After a stop the particles still age, but no new ones come.
    if (!_emitting)
        return;

    const Vec3 position = GetTransform().Position();
    // At the start and after a jump the distance counts as zero, so no particles are strewn along
    // a way the object did not travel.
    if (_time == 0 || glm::distance(position, _lastPosition) > LongestStride)
        _lastPosition = position;
    for (Stream& stream : _streams)
        Emit(stream, seconds);
    // Position and time move on only after all streams have emitted, since Emit needs the values
    // from before this frame.
    _lastPosition = position;
    _time += seconds;
    _emitting = _effect->Loops || _time <= _effect->Seconds;
}

void ParticleSystem::Emit(Stream& stream, float seconds) {
    const Emitter& emitter = *stream.Recipe;
    if (_time + seconds < emitter.Delay)
        return;
    const Vec3 position = GetTransform().Position();
    // Once for each play: sets the debt afresh, dropping any fraction from an earlier play, and
    // lets out the burst.
    if (!std::exchange(stream.HasStarted, true)) {
        stream.Owed = emitter.Rate > 0; // A stream begins with a particle, not with a wait for one.
        for (int i = 0; i < emitter.Count; ++i)
            Spawn(stream, position, 0);
    }
    // Tested after the burst, so an emitter with a duration of 0 still gives its Count, even when
    // a long frame skips past its time.
    if (!_effect->Loops && _time > emitter.Delay + emitter.Duration)
        return;

    // Spread over the frame, so that a fast stream shows no clumps.
    stream.Owed += emitter.Rate * seconds + emitter.PerUnit * glm::distance(position, _lastPosition);
    // A rate of 50 over 0.05 seconds earns 2.5: two particles leave now, and the half is kept for
    // a later frame.
    const int due = int(stream.Owed);
    stream.Owed -= float(due);
    for (int i = due - 1; i >= 0; --i) {
        // Of two due, the first is born halfway back along the frame's path and is half a frame
        // old; the second is born here with age 0.
        const float past = float(i) / float(due);
        Spawn(stream, Lerp(position, _lastPosition, past), past * seconds);
    }
}

void ParticleSystem::Spawn(Stream& stream, Vec3 origin, float age) {
    // A full stream drops the newcomer rather than an older particle.
    if (stream.Count >= MostParticles)
        return;
    const Emitter& emitter = *stream.Recipe;
    // An attached particle takes no rotation or scale here, because Submit applies the object's
    // transform; doing both would count it twice.
    const Quat rotation = emitter.Attached ? Quat() : GetTransform().Rotation();
    const float scale = emitter.Attached ? 1 : GetTransform().Scale().y;
    const bool aimsForward = emitter.Aim == ParticleAim::Forward;
    // Also the way an Outward particle flies, so it leaves the ring straight away from the centre.
    const Vec3 out = aimsForward ? _random.OnUnitSphere() : YawDirection(_random.Range(0.0f, 360.0f));
    const Vec3 aim = aimsForward ? rotation * Axis::Forward : emitter.Aim == ParticleAim::Up ? Axis::Up : out;
    const Vec3 offset = rotation * emitter.At + out * emitter.Radius.Pick(_random);
    // Marks on the ground turn with the object's heading. For an attached one the rotation here is
    // none, so it adds nothing.
    const float heading = emitter.Facing == ParticleFacing::Ground ? YawOf(rotation * Axis::Forward) : 0;

    Particle particle{.Position = emitter.Attached ? offset : origin + offset * scale,
                      .Velocity = WithinCone(aim, emitter.Spread, _random),
                      .Life = emitter.Life.Pick(_random),
                      .Size = emitter.Size.Pick(_random) * scale,
                      .Angle = emitter.Angle.Pick(_random) + heading,
                      .Spin = emitter.Spin.Pick(_random)};
    // Reach changes how fast particles fly, not their size or starting offset.
    particle.Velocity *= emitter.Speed.Pick(_random) * Reach * scale;
    // Catches up on the part of the frame that has passed since its birth.
    Advance(particle, emitter, age, emitter.Gravity * scale * age);
    // Finds the end of this stream's group. With counts of 3 and 2, a particle for the first
    // stream goes in at place 3; at the back of the array it would pass for one of the second's.
    std::size_t end = 0;
    for (const Stream& each : _streams)
        if (end += each.Count; &each == &stream)
            break;
    _particles.insert(_particles.begin() + std::ptrdiff_t(end), particle);
    ++stream.Count;
}

void ParticleSystem::Submit(DrawList& list) {
    // Thinned here and not when they are born, so that the quality level never changes how long an effect lasts.
    const bool thins = !Renderer::Instance().CurrentQuality().AllParticles;
    std::size_t first = 0;
    for (const Stream& stream : _streams) {
        const Emitter& emitter = *stream.Recipe;
        const Rect area = SpriteAtlas::AreaOf(emitter.Shape);
        const bool isCrowd = emitter.Count > 4 || emitter.Rate > 20;
        const std::span particles(_particles.begin() + std::ptrdiff_t(first), stream.Count);
        first += stream.Count;
        for (const Particle& particle : particles) {
            // The lowest bit of the life picks which to leave out. It stays the same from birth to
            // death, so a particle is hidden for good and does not flicker.
            if (thins && isCrowd && std::bit_cast<std::uint32_t>(particle.Life) % 2 != 0)
                continue;
            const float t = particle.Age / particle.Life;
            Vec3 center = particle.Position, velocity = particle.Velocity;
            // Size is the full width, and the corners are measured from the centre.
            float half = particle.Size * Along(emitter.Grow, t) / 2;
            if (emitter.Attached) {
                // Turned in the object's space first, so the orbit goes about the object's own up
                // axis, however it is tilted.
                center = GetTransform().TransformPoint(AngleAxis(emitter.Orbit * particle.Age, Axis::Up) * center);
                velocity = GetTransform().Rotation() * velocity;
                half *= GetTransform().Scale().y;
            }
            if (emitter.Facing == ParticleFacing::Camera)
                center -= list.Forward * (half * Prominence);
            const float halfView = list.HalfViewHeightAt(center);
            // Keeps the half width between two shares of the half view height at that distance, so
            // far particles stay visible and near ones do not fill the view. The upper bound is
            // applied last and wins should the two cross.
            half = std::min(std::max(half, ViewShare.x * halfView), ViewShare.y * halfView);
            const auto [right, up] = Sides(emitter.Facing, velocity, list);
            const float cos = std::cos(glm::radians(particle.Angle)), sin = std::sin(glm::radians(particle.Angle));
            // Turns both edges by the same angle, clockwise as seen: at 90 degrees the right edge
            // points down and the top edge right. Only the height is stretched.
            const Vec3 x = (right * cos - up * sin) * half, y = (up * cos + right * sin) * (half * emitter.Stretch);
            const Rgba8 tint = SpriteVertex::TintOf(Along(emitter.Tints, t) * Tint, emitter.Additive);
            // Corners run from top left over top right and bottom right to bottom left; the least
            // y of the atlas area belongs to the top.
            list.Quads.push_back({{{center - x + y, area.Min, tint},
                                   {center + x + y, {area.Max.x, area.Min.y}, tint},
                                   {center + x - y, area.Max, tint},
                                   {center - x - y, {area.Min.x, area.Max.y}, tint}}});
        }
    }
    list.CloseQuads(nullptr, SortingOrder);
}

} // namespace QuorvexGames::Engine
