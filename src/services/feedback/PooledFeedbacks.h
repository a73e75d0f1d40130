#pragma once

#include "engine/base/Random.h"
#include "engine/storage/Record.h"
#include "services/feedback/FeedbackPlayer.h"

namespace QuorvexGames::Valdrune {

class FeedbackPool;

/// A step that shows an effect out of a pool, at the cue. Lengths are canvas units and times seconds.
class PooledFeedback : public Feedback {
public:
    Ref<FeedbackPool> Pool;
};

/// A text that pops up, rises and fades.
class FloatingTextFeedback final : public PooledFeedback {
public:
    std::string Value;
    std::string Key;             ///< When set, its translation is shown instead.
    bool ShowsIntensity = false; ///< Or else the cue's intensity, as a whole number.
    std::string Prefix, Suffix;  ///< Rich text.
    Engine::Color Color;
    float Size = 48;
    Vec2 Offset;       ///< From the cue to where it starts.
    float Scatter = 0; ///< How far to either side it may drift.
    float Rise = 120;
    float Duration = 0.9f;

    void Play(FeedbackPlayer& player, const FeedbackCue& cue) override;

private:
    RandomGenerator _random;

    RECORD(FloatingTextFeedback, (), Key, ShowsIntensity, Prefix, Suffix, Color, Size, Offset, Scatter, Rise, Duration)
};

/// Sparks that fly out with a widening ring.
class BurstFeedback final : public PooledFeedback {
public:
    std::vector<Color> Colors{Color::White()}; ///< The ring takes the first.
    int Count = 8;
    float Radius = 120;
    float Size = 40; ///< Of a spark.
    float Duration = 0.5f;

    void Play(FeedbackPlayer& player, const FeedbackCue& cue) override;

    RECORD(BurstFeedback, (), Colors, Count, Radius, Size, Duration)
};

} // namespace QuorvexGames::Valdrune
