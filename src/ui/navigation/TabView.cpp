/*
 * Pops a tab's badge or tooltip in and out by scaling it, with `_feedback` holding whichever tween
 * is running.
 */
#include "ui/navigation/TabView.h"

namespace QuorvexGames::Valdrune {

void TabView::UpdateFeedback(bool isActive) {
    if (std::exchange(_isFeedbackActive, isActive) == isActive)
        return;
    _feedback.Kill();
    if (isActive)
        _feedback = Tweens::Scale(GetTransform(), 1, 0.25f).SetEase(Ease::OutBack).OnComplete([this] {
            // Kept in `_feedback` as well, so that the next hide kills the endless loop before
            // scaling to 0.
            _feedback = PlayShown().SetRealTime();
        });
    else
        _feedback = Tweens::Scale(GetTransform(), 0, 0.15f).SetEase(Ease::InQuad);
    _feedback.SetRealTime().SetOwner(*this);
}

Tween TabNotificationView::PlayShown() {
    return Sequence(*this)
        .AppendInterval(1.2f)
        .Append(Tweens::PunchScale(GetTransform(), Vec3(0.3f), 0.5f))
        .SetLoops(Tween::Endless);
}

void TabTooltipView::ShowBriefly() {
    UpdateFeedback(true);
    // Restarts the two seconds: shown again after 1.5, the tooltip hides at 3.5 rather than at 2.
    _disappearance.Stop();
    _disappearance = Run(After(DelayRealTime(TimerForDisappearance), [this] { UpdateFeedback(false); }));
}

} // namespace QuorvexGames::Valdrune
