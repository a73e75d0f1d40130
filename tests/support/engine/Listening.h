#pragma once

#include "engine/audio/AudioSystem.h"

namespace QuorvexGames::Testing {

/// What the mixer puts out while `runFrames` runs.
inline Samples Listen(const std::function<void()>& runFrames) {
    AudioSystem::Instance().BeginCapture();
    runFrames();
    return AudioSystem::Instance().EndCapture();
}

/// Not a number when a sample is none.
inline float PeakOf(std::span<const Vec2> samples) {
    float peak = 0;
    for (const Vec2 sample : samples) {
        if (std::isnan(sample.x + sample.y))
            return sample.x + sample.y;
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    }
    return peak;
}

} // namespace QuorvexGames::Testing
