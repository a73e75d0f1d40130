#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace QuorvexGames::Engine {

struct Score;

inline constexpr int SampleRate = 44100;

/// Stereo sound: x is the left channel, y the right, and 1 is full scale.
using Samples = std::vector<Vec2>;

inline std::size_t SampleCount(float seconds) {
    return std::size_t(std::lround(double(seconds) * SampleRate));
}

/// Plays a score into `SampleCount(score.Length)` samples, always the same ones. Safe on any thread.
Samples Synthesise(const Score& score);

} // namespace QuorvexGames::Engine
