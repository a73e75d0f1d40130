#pragma once

#include "engine/storage/Record.h"

#include <string>
#include <vector>

namespace QuorvexGames::Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
ENUM_NAMES(Waveform, Sine, Triangle, Square, Saw, Noise)

/// One instrument of a sound and what it plays. Times are seconds; whatever fades or decays has all but gone after its
/// time.
struct SoundTrack {
    std::string Name; ///< For the reader of the recipe.
    Waveform Wave = Waveform::Sine;
    float Gain = 1;
    float Pan = 0;   ///< From -1 (left) to 1.
    float Start = 0; ///< Silence before the first note.

    /// Patterns of steps parted by spaces: a note ("F#4"), a chord ("C4+E4+G4"), a loud or a soft hit at `Hz` ("x",
    /// "o"), a tie ("-"), a rest (".") or a bar line for the eye ("|"). Without any, the track is one hit of `Length`.
    std::vector<std::string> Notes;
    /// The patterns to play, "a" being the first, and "." a rest as long as that one. Empty: each once.
    std::string Order;
    float StepScale = 1; ///< The length of its steps, in steps of the sound.
    float Hz = 440;
    float Length = 0.2f;

    float Transpose = 0;              ///< Semitones.
    float Bend = 0, BendTime = 0.1f;  ///< Semitones above its pitch at which a note starts.
    float Vibrato = 0, VibratoHz = 6; ///< Semitones.
    float Detune = 0;                 ///< Cents by which the left and right channels differ; widens the sound.
    float FmDepth = 0, FmRatio = 1;   ///< Phase modulation in radians, by a sine at that multiple of the pitch.
    float FmTime = 0.3f;              ///< The fading of the modulation.

    float Attack = 0.003f;
    float Decay = 0.2f, Sustain = 0; ///< A held note decays to this share of its peak.
    float Release = 0.04f;
    float Tremolo = 0, TremoloHz = 12; ///< The share of the loudness that throbs.

    float LowPass = 0, HighPass = 0;   ///< Hertz; 0 for none.
    float Sweep = 0, SweepTime = 0.2f; ///< Octaves above `LowPass` at which a note starts.
    float Resonance = 0;               ///< Of the low pass, from 0 to 1.
    float Drive = 0;                   ///< Soft saturation; 0 for none.
    float Echo = 0, Reverb = 0;        ///< The shares sent to the sound's two effects.

    RECORD(SoundTrack, (), Name, Wave, Gain, Pan, Start, Notes, Order, StepScale, Hz, Length, Transpose, Bend, BendTime,
           Vibrato, VibratoHz, Detune, FmDepth, FmRatio, FmTime, Attack, Decay, Sustain, Release, Tremolo, TremoloHz,
           LowPass, HighPass, Sweep, SweepTime, Resonance, Drive, Echo, Reverb)
};

/// A file of assets/sounds: a short effect or a piece of music.
struct SoundRecipe {
    float Peak = 0.5f; ///< The finished sound is scaled to this, up to 1.
    float Step = 0.1f; ///< Seconds.
    /// Above 0, the sound lasts this many steps, and what rings on past its end is heard at its start.
    int LoopSteps = 0;
    float EchoSteps = 3;
    float ReverbTime = 0.6f; ///< Seconds.
    std::vector<SoundTrack> Tracks;

    RECORD(SoundRecipe, (), Peak, Step, LoopSteps, EchoSteps, ReverbTime, Tracks)
};

} // namespace QuorvexGames::Engine
