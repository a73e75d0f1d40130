/*
 * Turns a recipe into notes with times and pitches, and refuses one that cannot be played. The
 * constructor checks the fields of the whole sound, then takes the tracks in turn: ranges first,
 * then the patterns, put in order as a flat list of steps and written out as notes. Errors name
 * the field, and the constructor puts the track's index in front. The last step works out how long
 * the sound rings and lasts.
 */
#include "engine/audio/Score.h"

#include "engine/base/Log.h"

#include <ranges>

namespace QuorvexGames::Engine {
namespace {

constexpr float LongestSound = 180; ///< Seconds; anything longer is a slip of the pen.
constexpr float SoftHitGain = 0.45f;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    // Empty words are dropped, so several spaces in a row part two steps just as one does.
    for (auto word : std::views::split(text, separator))
        if (!word.empty())
            words.emplace_back(word.begin(), word.end());
    return words;
}

float PitchOf(std::string_view note) {
    // A letter's place in this string is its distance from C in semitones, the blanks standing for
    // the black keys. "F#4" gives 5 + 1 + 48 = 54, three below A4, so about 370 Hz.
    constexpr std::string_view Scale = "C D EF G A B";
    const std::size_t letter = Scale.find(note.front());
    // A lone letter has no octave; the "?" makes it fail the test below. The octave is one digit,
    // so "C10" fails too, with "1" as its accidental.
    const std::string_view accidental = note.size() < 2 ? "?" : note.substr(1, note.size() - 2);
    if (letter == Scale.npos || !std::isdigit(note.back()) ||
        !(accidental == "" || accidental == "#" || accidental == "b"))
        Fail("Notes: \"{}\" is not a note", note);
    const int semitone = int(letter) + (accidental == "#") - (accidental == "b") + 12 * (note.back() - '0');
    constexpr int A4 = 57;
    return 440 * std::exp2(float(semitone - A4) / 12);
}

// The words are views into the track's own strings, so the track must outlive them. There must be
// at least one pattern, as a "." in the order measures its rest by the first; WriteOut sees to
// that.
std::vector<std::string_view> Arrange(const SoundTrack& track) {
    std::vector<std::vector<std::string_view>> patterns;
    // Bar lines go before anything is counted, so they take up no time.
    for (const std::string& pattern : track.Notes)
        std::erase(patterns.emplace_back(Split(pattern, ' ')), "|");

    std::vector<std::string_view> steps;
    const auto append = [&](const auto& pattern) { steps.insert(steps.end(), pattern.begin(), pattern.end()); };
    if (track.Order.empty())
        std::ranges::for_each(patterns, append);
    for (const char letter : track.Order) {
        if (letter == '.')
            steps.insert(steps.end(), patterns.front().size(), ".");
        else if (letter >= 'a' && letter - 'a' < std::ssize(patterns))
            append(patterns[letter - 'a']);
        else if (letter != ' ')
            Fail("Order: there is no pattern '{}'", letter);
    }
    return steps;
}

std::vector<Note> WriteOut(const SoundTrack& track, float step) {
    if (track.Notes.empty())
        return {{track.Start, track.Length, track.Hz}};

    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    int index = 0;
    for (const std::string_view word : Arrange(track)) {
        // Multiplying the index, rather than adding up steps, keeps rounding errors from growing
        // along a track. Ties and rests count as steps too.
        const float start = track.Start + float(index++) * step;
        if (word == "-") {
            // A tie lengthens the whole chord struck last: at a step of 0.1, "C4+E4 - -" becomes
            // two notes of 0.3 seconds.
            for (Note& held : notes | std::views::drop(firstHeld))
                held.Length += step;
            continue;
        }
        // Set for rests as well, so that a tie after a rest finds nothing to lengthen.
        firstHeld = notes.size();
        if (word == "x" || word == "o")
            notes.push_back({start, step, track.Hz, word == "x" ? 1 : SoftHitGain});
        else if (word != ".")
            for (const std::string_view note : Split(word, '+'))
                notes.push_back({start, step, PitchOf(note)});
    }
    return notes;
}

void CheckRange(std::string_view field, float value, float min, float max) {
    // Written as a negation so that NaN, which fails both comparisons, is refused.
    if (!(value >= min && value <= max))
        Fail("{}: {} is not from {} to {}", field, value, min, max);
}

void Check(const SoundTrack& track) {
    // The lower limit is above zero because the synthesiser divides by these times, except for
    // `Length`.
    for (const auto& [field, seconds] : {std::pair{"Length", track.Length},
                                         {"Attack", track.Attack},
                                         {"Decay", track.Decay},
                                         {"Release", track.Release},
                                         {"BendTime", track.BendTime},
                                         {"FmTime", track.FmTime},
                                         {"SweepTime", track.SweepTime}})
        CheckRange(field, seconds, 0.0005f, LongestSound);
    CheckRange("Start", track.Start, 0, LongestSound);
    CheckRange("StepScale", track.StepScale, 0.01f, 256);
    CheckRange("Hz", track.Hz, 1, 20000);
    CheckRange("Pan", track.Pan, -1, 1);
    CheckRange("Resonance", track.Resonance, 0, 1);
}

} // namespace

Score::Score(SoundRecipe recipe) : Recipe(std::move(recipe)) {
    CheckRange("Peak", Recipe.Peak, 0, 1);
    CheckRange("Step", Recipe.Step, 0.001f, LongestSound);
    CheckRange("EchoSteps", Recipe.EchoSteps, 0.01f, 64);
    CheckRange("ReverbTime", Recipe.ReverbTime, 0.01f, 20);

    for (const SoundTrack& track : Recipe.Tracks) {
        try {
            Check(track);
            Notes.push_back(WriteOut(track, Recipe.Step * track.StepScale));
        } catch (const std::runtime_error& error) {
            // A track's notes are added only once it has passed, so their count is the index of
            // the failing one, as in "Tracks[2].Hz: 0 is not from 1 to 20000".
            Fail("Tracks[{}].{}", Notes.size(), error.what());
        }
        // With the default times, a track with echo and reverb rings on for 0.04 + 4 * 3 * 0.1 +
        // 0.6 = 1.84 seconds after each note.
        const float tail = track.Release + (track.Echo > 0 ? EchoRepeats * Recipe.EchoSteps * Recipe.Step : 0) +
                           (track.Reverb > 0 ? Recipe.ReverbTime : 0);
        for (const Note& note : Notes.back())
            RingsUntil = std::max(RingsUntil, note.Start + note.Length + tail);
    }
    // True when there are no tracks or they hold nothing but rests.
    if (RingsUntil == 0)
        Fail("Tracks: nothing is played");
    Length = Recipe.LoopSteps > 0 ? float(Recipe.LoopSteps) * Recipe.Step : RingsUntil;
    // Both are tested, since a short loop may ring far past its end and the synthesiser's buffer
    // must hold all of that.
    if (std::max(Length, RingsUntil) > LongestSound)
        Fail("Tracks: the sound lasts longer than {} seconds", LongestSound);
}

} // namespace QuorvexGames::Engine
