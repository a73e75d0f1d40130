/*
 * Turns each step's settings into a tween or a direct call. TweenFeedback::Play asks for a new
 * tween each time, so targets and amounts are read at that moment.
 */
#include "services/feedback/FeedbackSteps.h"

#include "engine/canvas/Label.h"
#include "engine/render/camera/Camera.h"
#include "platform/OutsideServices.h"

namespace QuorvexGames::Valdrune {

void HapticFeedback::Play(FeedbackPlayer&, const FeedbackCue&) {
    if (Preset != Platform::HapticPreset::None)
        Platform::Outside().Haptics.Play(Preset);
}

Tween CameraShakeFeedback::MakeTween() {
    Camera* camera = Camera::Main();
    if (!camera)
        return {};
    const auto jolt = [camera, amplitude = Amplitude, duration = Duration](float t) {
        const float seconds = t * duration;
        // The square fades the jolt out: half-way through, a quarter of the amplitude is left.
        camera->Nudge(Vec3(std::sin(seconds * 71), std::cos(seconds * 53), 0) * amplitude * (1 - t) * (1 - t));
    };
    // Linear, because the jolt needs `t` as the plain share of time and does its own fading.
    return Tween(*camera, Duration, {}, jolt).SetEase(Ease::Linear);
}

void ScaleShakeFeedback::Play(FeedbackPlayer&, const FeedbackCue&) {
    if (Target)
        Target->Play(Amount, Duration);
}

Tween TextColorFeedback::MakeTween() {
    if (!Target)
        return {};
    return Pulse(
        [rest = Target->Color, peak = Peak](Engine::Label& label, float t) { label.Color = Lerp(rest, peak, t); });
}

Tween FontSizeFeedback::MakeTween() {
    if (!Target)
        return {};
    // The rest size is RemapZero, not the label's own, so it must be set before the play: 30 with
    // a peak of 1.2 goes to 36 and back.
    return Pulse(
        [rest = RemapZero, peak = Peak](Engine::Label& label, float t) { label.Style.Size = rest * Lerp(1, peak, t); });
}

Tween SizeDeltaFeedback::MakeTween() {
    if (!Target)
        return {};
    return Pulse(
        [rest = RemapZero, peak = Peak](RectTransform& rect, float t) { rect.SetSizeDelta(rest * Lerp(1, peak, t)); });
}

Tween ScaleFeedback::MakeTween() {
    if (!Target)
        return {};
    // Here the rest is read off the target as the tween is made.
    return Pulse([rest = Target->LocalScale(), peak = Peak](Transform& target, float t) {
        target.SetLocalScale(rest * Lerp(1, peak, t));
    });
}

} // namespace QuorvexGames::Valdrune
