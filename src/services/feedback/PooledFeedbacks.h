#pragma once

#include "engine/base/Random.h"
#include "engine/canvas/Forward.h"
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
    /// For a text of the intensity: the seconds after it appears in which further cues at its place add to its number
    /// and pop it again, rather than each showing a number of its own. Below `Duration`.
    float Gathers = 0;

    void Play(FeedbackPlayer& player, const FeedbackCue& cue) override;

private:
    /// A text that may still take in further cues.
    struct Gathering {
        Ref<GameObject> Effect;
        Vec3 Place; ///< Of the latest cue, in the world.
        double Since = 0;
        float Total = 0;
        Vec2 Start, Travel;
    };

    Engine::Label& Write(GameObject& effect, const std::string& text) const;
    void Fly(GameObject& effect, bool realTime, Vec2 start, Vec2 travel) const;
    Gathering* GatheringAt(Vec3 place, double now);

    RandomGenerator _random;
    std::vector<Gathering> _gathering;

    RECORD(FloatingTextFeedback, (), Key, ShowsIntensity, Prefix, Suffix, Color, Size, Offset, Scatter, Rise, Duration,
           Gathers)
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
