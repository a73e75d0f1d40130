#pragma once

#include "engine/canvas/Forward.h"
#include "platform/device/Device.h"
#include "services/feedback/FeedbackPlayer.h"

namespace QuorvexGames::Valdrune {

class HapticFeedback final : public Feedback {
public:
    Platform::HapticPreset Preset = Platform::HapticPreset::None;

    void Play(FeedbackPlayer& player, const FeedbackCue& cue) override;

    RECORD(HapticFeedback, (), Preset)
};

/// Jolts the main camera.
class CameraShakeFeedback final : public TweenFeedback {
public:
    float Amplitude = 1;   ///< World units.
    float Duration = 0.3f; ///< Seconds, as in all the steps below.

    RECORD(CameraShakeFeedback, (), Amplitude, Duration)

private:
    Tween MakeTween() override;
};

// The steps that are aimed at a target before each play, and do nothing without one.

class ScaleShakeFeedback final : public Feedback {
public:
    Ref<ScaleShaker> Target;
    Vec3 Amount{0.12f}; ///< Shares of the target's scale.
    float Duration = 0.3f;

    void Play(FeedbackPlayer& player, const FeedbackCue& cue) override;

    RECORD(ScaleShakeFeedback, (), Amount, Duration)
};

/// Takes a property of its target from a value at rest to a peak, and back.
template <class Component>
class PulseFeedback : public TweenFeedback {
public:
    Ref<Component> Target;
    float Duration = 0.3f;

    RECORD(PulseFeedback, (), Duration)

protected:
    /// `apply` gets how far towards the peak the pulse is.
    Tween Pulse(std::function<void(Component&, float)> apply) const {
        return Tween(*Target, Duration / 2, {}, [target = Target, apply](float t) { apply(*target, t); })
            .SetLoops(2, LoopType::Yoyo);
    }
};

class TextColorFeedback final : public PulseFeedback<Engine::Label> {
public:
    Color Peak;

    RECORD(TextColorFeedback, (PulseFeedback), Peak)

private:
    Tween MakeTween() override;
};

class FontSizeFeedback final : public PulseFeedback<Engine::Label> {
public:
    float RemapZero = 0; ///< The size at rest.
    float Peak = 1.2f;   ///< Times that, as in the two steps below.

    RECORD(FontSizeFeedback, (PulseFeedback), Peak)

private:
    Tween MakeTween() override;
};

class SizeDeltaFeedback final : public PulseFeedback<RectTransform> {
public:
    Vec2 RemapZero;
    float Peak = 1.2f;

    RECORD(SizeDeltaFeedback, (PulseFeedback), Peak)

private:
    Tween MakeTween() override;
};

class ScaleFeedback final : public PulseFeedback<Transform> {
public:
    float Peak = 1.2f;

    RECORD(ScaleFeedback, (PulseFeedback), Peak)

private:
    Tween MakeTween() override;
};

} // namespace QuorvexGames::Valdrune
