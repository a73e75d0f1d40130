/*
 * Renders a checked score into stereo samples. Each note is played by itself, from oscillator or
 * noise through drive and filters to its loudness curve, then added to the mix along with its
 * echoes, and to a second buffer that feeds the reverb. The reverb runs once over that buffer,
 * after which the ringing end is folded into the loop and the whole is scaled to its peak. One
 * noise generator serves the notes in order, so changing the order or number of draws changes the
 * noise of later notes.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/Score.h"
#include "engine/base/Random.h"

#include <numbers>

namespace QuorvexGames::Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Tick = 1.0f / SampleRate;
/// Pitch, filter and loudness change slowly, so they are worked out once in this many samples.
constexpr std::size_t Block = 16;

/// From 1 down to a hundredth at `duration`.
float Fade(float time, float duration) {
    return std::exp(-4.6f * time / duration);
}

/// The correction that rounds off a wave's jump at phase 0, which would otherwise fold back as harsh overtones.
float RoundJump(float phase, float step) {
    // With a step of 0.1, a saw at phase 0.95 comes to 0.9 - 0.25 = 0.65 and at 0.05 to -0.9 +
    // 0.25 = -0.65, so the fall from 1 to -1 is spread over the samples on either side. The step
    // must stay below a half, or the two ranges would overlap.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float WaveAt(Waveform wave, float phase, float step) {
    // Modulation can push the phase below 0 or past 1; `floor` brings both back, -0.25 becoming
    // 0.75.
    phase -= std::floor(phase);
    switch (wave) {
    // The quarter shift makes it start at 0 and rise, as the sine does. It has no jumps to round
    // off.
    case Waveform::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
    case Waveform::Square:
        // A square jumps twice, up at phase 0 and down at a half, so the second correction is
        // shifted by half a turn and subtracted.
        return (phase < 0.5f ? 1.0f : -1.0f) + RoundJump(phase, step) - RoundJump(glm::fract(phase + 0.5f), step);
    case Waveform::Saw: return 2 * phase - 1 - RoundJump(phase, step);
    default: return std::sin(2 * Pi * phase);
    }
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    void Tune(float hertz, float resonance) {
        // The tangent grows without bound towards half the sample rate, 22050 Hz; the upper limit
        // keeps well clear of it.
        _slope = std::tan(Pi * std::clamp(hertz, 10.0f, 18000.0f) * Tick);
        // Falls from 1.41, which gives no peak at the cut-off, to 0.11 at full resonance. It must
        // stay above zero, or the filter would ring for ever.
        _damping = 1.41f - 1.3f * resonance;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    Vec2 LowPass(Vec2 input) {
        // One step works out both outputs and moves the filter's memory on, so a filter must be
        // called once for each sample, through one of the two methods.
        HighPass(input);
        return _low;
    }

    Vec2 HighPass(Vec2 input) {
        const Vec2 high = (input - (_damping + _slope) * _first - _second) * _scale;
        const Vec2 band = _slope * high + _first;
        _low = _slope * band + _second;
        _first = _slope * high + band;
        _second = _slope * band + _low;
        return high;
    }

private:
    float _slope = 0, _damping = 0, _scale = 1;
    Vec2 _first, _second, _low;
};

// A straight rise, a decay towards `Sustain` that begins when the rise ends, and a squared release
// that reaches zero at `length` plus `Release`. With a sustain of 0.5, the loudness one `Decay`
// after the attack is about 0.505, before any release or tremolo.
float Loudness(const SoundTrack& track, float length, float time) {
    const float attack = std::min(time / track.Attack, 1.0f);
    const float decay = Lerp(track.Sustain, 1.0f, Fade(std::max(time - track.Attack, 0.0f), track.Decay));
    const float release = Clamp01(1 - (time - length) / track.Release);
    const float tremolo = 1 - track.Tremolo * (0.5f - 0.5f * std::cos(2 * Pi * track.TremoloHz * time));
    return attack * decay * release * release * tremolo;
}

// Answers the note from its own start; the caller places it in time.
Samples PlayNote(const SoundTrack& track, const Note& note, RandomGenerator& noise) {
    // Without a sustain, the note has faded to a ten-thousandth after two decays and the rest is
    // not worked out. With the default envelope, a note of 2 seconds takes 0.403 seconds instead
    // of 2.04.
    const float heard = track.Sustain > 0 ? note.Length + track.Release
                                          : std::min(note.Length + track.Release, track.Attack + 2 * track.Decay);
    Samples samples(SampleCount(heard));
    // Each side takes half the detuning: 10 cents put the left 5 below the pitch and the right 5
    // above.
    const Vec2 spread = glm::exp2(Vec2(-track.Detune, track.Detune) / 2400.0f);
    // The squares of the two sides add up to the same at any pan, so moving a sound does not
    // change its power. In the middle both are 1.
    const Vec2 gain = glm::sqrt(Vec2(1 - track.Pan, 1 + track.Pan)) * track.Gain * note.Gain;
    Filter lowPass, highPass;
    highPass.Tune(track.HighPass, 0);
    Vec2 phase;
    float modulatorPhase = 0, loudness = 0;

    for (std::size_t first = 0; first < samples.size(); first += Block) {
        const float time = float(first) * Tick;
        const float semitones = track.Transpose + track.Bend * Fade(time, track.BendTime) +
                                track.Vibrato * std::sin(2 * Pi * track.VibratoHz * time);
        // Cycles per sample, about 0.01 for 440 Hz. The cap keeps the pitch below half the sample
        // rate and the step within what RoundJump can take.
        const float step = std::min(note.Hz * std::exp2(semitones / 12) * Tick, 0.45f);
        // `FmDepth` is in radians, while phases here count whole turns.
        const float modulation = track.FmDepth * Fade(time, track.FmTime) / (2 * Pi);
        // Aims from where the last block ended at the loudness due at the end of this one, so the
        // volume has no steps that would be heard as clicks.
        const float loudnessStep = (Loudness(track, note.Length, time + Block * Tick) - loudness) / Block;
        if (track.LowPass > 0)
            lowPass.Tune(track.LowPass * std::exp2(track.Sweep * Fade(time, track.SweepTime)), track.Resonance);

        for (std::size_t i = first; i < std::min(first + Block, samples.size()); ++i) {
            Vec2 value;
            if (track.Wave == Waveform::Noise) {
                // Both channels get the same value, so noise sits where `Pan` puts it.
                value = Vec2(noise.Range(-1.0f, 1.0f));
            } else {
                const float shift = track.FmDepth != 0 ? modulation * std::sin(2 * Pi * modulatorPhase) : 0;
                value.x = WaveAt(track.Wave, phase.x + shift, step);
                value.y = track.Detune != 0 ? WaveAt(track.Wave, phase.y + shift, step) : value.x;
                // Keeping only the fraction stops long notes from losing precision as the phase
                // grows.
                phase = glm::fract(phase + spread * step);
                modulatorPhase = glm::fract(modulatorPhase + step * track.FmRatio);
            }
            // Comes before the filters so that they can also take out the overtones it adds.
            if (track.Drive > 0)
                value = glm::tanh(value * (1 + track.Drive));
            if (track.LowPass > 0)
                value = lowPass.LowPass(value);
            if (track.HighPass > 0)
                value = highPass.HighPass(value);
            samples[i] = value * gain * loudness;
            loudness += loudnessStep;
        }
    }
    return samples;
}

// What would land past the end of `target` is dropped; start and length are rounded separately, so
// a note may overshoot by a sample.
void Add(Samples& target, const Samples& source, std::size_t offset, Vec2 gain) {
    for (std::size_t i = 0; i < source.size() && offset + i < target.size(); ++i)
        target[offset + i] += source[i] * gain;
}

/// Damped feedback delays side by side make the decay; two all-pass delays in a row blur their echoes.
void AddReverb(Samples& target, const Samples& source, float duration) {
    // The right channel's delays are 29 samples longer, so the two tails differ and the reverb
    // sounds wide. `target` must be at least as long as `source`.
    for (const int channel : {0, 1}) {
        const int widening = 29 * channel;
        std::vector<float> wet(source.size());
        for (const int length : {1031, 1201, 1327, 1483, 1613, 1777}) {
            std::vector<float> line(length + widening);
            // Chosen so that the trips round the delay within `duration` multiply to a thousandth.
            // For 1031 samples and 0.6 seconds it is about 0.764, over some 25.7 trips.
            const float feedback = std::pow(0.001f, float(line.size()) * Tick / duration);
            float damped = 0;
            for (std::size_t i = 0, at = 0; i < source.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
                wet[i] += line[at];
                // A low pass inside the loop: high tones lose more on each trip and die first.
                damped = Lerp(damped, line[at], 0.55f);
                // The tiny offset keeps a dying tail clear of the subnormal numbers, which are very slow.
                line[at] = source[i][channel] + damped * feedback + 1e-18f;
            }
        }
        for (const int length : {479, 163}) {
            std::vector<float> line(length + widening);
            for (std::size_t i = 0; i < wet.size(); ++i) {
                float& delayed = line[i % line.size()];
                const float stored = wet[i] + 0.6f * delayed;
                wet[i] = delayed - 0.6f * stored;
                delayed = stored;
            }
        }
        for (std::size_t i = 0; i < wet.size(); ++i)
            target[i][channel] += 0.25f * wet[i];
    }
}

/// Cuts `samples` to `length`, adding what lay beyond to the start, so that a loop has no seam.
void Wrap(Samples& samples, std::size_t length) {
    // The remainder lets a tail longer than the loop fold over several times: with a length of
    // 100, sample 250 lands on 50. `length` must not be zero, which the ranges checked by Score
    // ensure.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    // Also pads with silence when the loop outlasts its notes.
    samples.resize(length);
    samples.shrink_to_fit();
}

void Normalise(Samples& samples, float peak) {
    // Starting above zero avoids a division by zero for silence, which stays silent.
    float loudest = 1e-6f;
    for (const Vec2 sample : samples)
        loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    for (Vec2& sample : samples)
        sample *= peak / loudest;
}

} // namespace

Samples Synthesise(const Score& score) {
    const SoundRecipe& recipe = score.Recipe;
    const bool hasReverb = std::ranges::any_of(recipe.Tracks, [](const SoundTrack& t) { return t.Reverb > 0; });
    const std::size_t echoDelay = SampleCount(recipe.EchoSteps * recipe.Step);
    Samples mix(SampleCount(score.RingsUntil)), toReverb(hasReverb ? mix.size() : 0);
    RandomGenerator noise;

    for (std::size_t index = 0; index < recipe.Tracks.size(); ++index) {
        const SoundTrack& track = recipe.Tracks[index];
        for (const Note& note : score.Notes[index]) {
            const Samples played = PlayNote(track, note, noise);
            const std::size_t start = SampleCount(note.Start);
            Add(mix, played, start, Vec2(1));
            if (track.Reverb > 0)
                Add(toReverb, played, start, Vec2(track.Reverb));
            // Each echo is half as loud as the last, and on the other side.
            Vec2 echo = track.Echo * Vec2(1, 0.4f);
            // With an `Echo` of 0.4 the left and right gains run 0.4 and 0.16, 0.08 and 0.2, 0.1
            // and 0.04, 0.02 and 0.05.
            for (int repeat = 1; track.Echo > 0 && repeat <= Score::EchoRepeats; ++repeat) {
                Add(mix, played, start + repeat * echoDelay, echo);
                echo = Vec2(echo.y, echo.x) * 0.5f;
            }
        }
    }
    if (hasReverb)
        AddReverb(mix, toReverb, recipe.ReverbTime);
    // Follows the reverb so that its tail is folded in too, and precedes the scaling because
    // overlapping sounds can raise the peak.
    Wrap(mix, SampleCount(score.Length));
    Normalise(mix, recipe.Peak);
    return mix;
}

} // namespace QuorvexGames::Engine
