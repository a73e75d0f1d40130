/*
 * Runs a list of steps together and tells when the last has ended. Play starts the steps and then
 * a task that polls them once a frame. Stop and deactivation cancel that task first, so neither
 * raises Completed.
 */
#include "services/feedback/FeedbackPlayer.h"

#include "engine/base/Log.h"
#include "services/feedback/SoundFeedback.h"

namespace QuorvexGames::Valdrune {

void TweenFeedback::Play(FeedbackPlayer& player, const FeedbackCue&) {
    // Comes before MakeTween, since a pulse may read its rest value off the target and would
    // otherwise take a half-way one.
    _tween.Complete();
    _tween = MakeTween().SetOwner(player).SetRealTime(player.RealTime);
}

FeedbackPlayer& FeedbackPlayer::AddTween(std::function<Tween()> animate, std::string label) {
    TweenFeedback& step = Add(TweenFeedback());
    step.Animate = std::move(animate);
    step.Label = std::move(label);
    return *this;
}

FeedbackPlayer& FeedbackPlayer::AddSound(std::string_view sound) {
    Add(SoundFeedback()).Clip = AudioClip::Named(sound);
    return *this;
}

Feedback& FeedbackPlayer::Get(std::string_view label) const {
    for (const auto& step : _steps)
        if (step->Label == label)
            return *step;
    Fail("The feedback player of {} has no step \"{}\"", GetObject().Path(), label);
}

void FeedbackPlayer::Play(Vec3 position, float intensity) {
    if (!GetObject().IsActiveInHierarchy())
        return;
    for (const auto& step : _steps)
        if (step->Enabled)
            step->Play(*this, {position, intensity});
    // A replay drops the earlier wait, so overlapping plays raise Completed once.
    _completion.Stop();
    _completion = Run(AwaitCompletion());
    Played.Raise();
}

Task<> FeedbackPlayer::AwaitCompletion() {
    do
        co_await NextFrame();
    while (std::ranges::any_of(_steps, &Feedback::IsPlaying));
    // Cleared first, so that a handler of Completed sees IsPlaying() false, and the handle of a
    // Play() it makes is kept.
    _completion = {};
    Completed.Raise();
}

void FeedbackPlayer::Stop() {
    _completion.Stop();
    for (const auto& step : _steps)
        step->Stop();
}

void FeedbackPlayer::OnEnable() {
    if (PlaysOnEnable)
        Play();
}

void FeedbackPlayer::OnDisable() {
    _completion.Stop();
    for (const auto& step : _steps)
        if (const auto* sound = dynamic_cast<SoundFeedback*>(step.get()); !sound || sound->Loop)
            step->Stop();
}

void ScaleShaker::Play(Vec3 amount, float duration) {
    // The punch is a share of the current scale, so the last one must end first: 0.12 at scale 2
    // adds 0.24.
    _shake.Complete();
    if (IsActiveAndEnabled())
        _shake = Tweens::PunchScale(GetTransform(), amount * GetTransform().LocalScale(), duration).SetRealTime();
}

} // namespace QuorvexGames::Valdrune
