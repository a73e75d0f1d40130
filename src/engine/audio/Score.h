#pragma once

#include "engine/audio/SoundRecipe.h"

namespace QuorvexGames::Engine {

struct Note {
    float Start = 0, Length = 0; ///< Seconds.
    float Hz = 0;
    float Gain = 1;
};

/// A checked recipe with its patterns written out as notes.
struct Score {
    static constexpr int EchoRepeats = 4;

    /// Throws, naming the field, when the recipe makes no sense.
    explicit Score(SoundRecipe recipe);

    SoundRecipe Recipe;
    std::vector<std::vector<Note>> Notes; ///< For each track.
    float RingsUntil = 0;                 ///< Seconds until the last echo has died.
    float Length = 0;                     ///< Seconds; shorter than that in a loop.
};

} // namespace QuorvexGames::Engine
