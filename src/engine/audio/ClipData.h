#pragma once

#include "engine/audio/Score.h"
#include "engine/audio/Synthesiser.h"

#include <atomic>

namespace QuorvexGames::Engine {

/// What the copies of an `AudioClip` share. One thread synthesises it; the others read `Sound` once it `IsReady`.
struct ClipData {
    ClipData(std::string_view name, SoundRecipe recipe) : Name(name), Sheet(std::move(recipe)) {}

    void Prepare() {
        if (IsReady)
            return;
        Sound = Synthesise(Sheet);
        IsReady = true;
    }

    const std::string Name;
    const Score Sheet;
    Samples Sound;
    std::atomic<bool> IsReady = false;
};

} // namespace QuorvexGames::Engine
