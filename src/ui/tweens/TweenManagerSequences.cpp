/*
 * Composes the longer animations: fades, bounces, button slides, gem jumps and the achievement
 * banners. Most methods build a sequence on the objects they are given and return it; the gem
 * counter and reward buttons also keep theirs, to end an earlier run before a new one. Banners are
 * first queued as paused sequences, then PlayAchievementsIntroduceSequence joins the queue into
 * one master sequence. Hold, Replay and Stop act on that master, and a stored action per banner
 * can queue it again after the master has ended.
 */
#include "ui/tweens/TweenManager.h"

#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

Tween TweenManager::TweenGemsInGameplay(CanvasGroup& canvasGroup, float fadeDuration, float scaleMultiplier,
                                        float bounceDuration, float delayBeforeDisappear) {
    // An earlier run may have stopped halfway through a fade or a pop, so it is killed and both
    // alpha and scale are reset before the new one starts.
    _gemsSequence.Kill();
    Transform& transform = canvasGroup.GetTransform();
    canvasGroup.Alpha = 0;
    transform.SetLocalScale(1);
    return _gemsSequence = Sequence(canvasGroup)
                               .Append(Tweens::Fade(canvasGroup, 1, fadeDuration))
                               .Append(Tweens::Scale(transform, scaleMultiplier, bounceDuration))
                               .Append(Tweens::Scale(transform, 1, bounceDuration))
                               .AppendInterval(delayBeforeDisappear)
                               .Append(Tweens::Fade(canvasGroup, 0, fadeDuration));
}

Tween TweenManager::RewardButtonTween(Button& currentRewardButton, Button& nextRewardButton, float slightShiftDuration,
                                      float slightShiftValue, float moveAnimationDuration, float moveAnimationValue,
                                      Ease ease) {
    _rewardButtonSequence.Kill();
    currentRewardButton.SetEnabled(false);
    nextRewardButton.SetEnabled(false);
    RectTransform &current = currentRewardButton.GetRect(), &next = nextRewardButton.GetRect();
    // The four moves follow one another, so the next button sets off only when the current one has
    // reached moveAnimationValue. With 0.1 seconds for a slight shift and 0.3 for a move, the
    // whole takes 0.8 seconds.
    return _rewardButtonSequence =
               Sequence(nextRewardButton)
                   .Append(Tweens::AnchoredMoveX(current, -slightShiftValue, slightShiftDuration))
                   .Append(Tweens::AnchoredMoveX(current, moveAnimationValue, moveAnimationDuration))
                   .Append(Tweens::AnchoredMoveX(next, -slightShiftValue, moveAnimationDuration))
                   .Append(Tweens::AnchoredMoveX(next, 0, slightShiftDuration))
                   .SetEase(ease)
                   .OnComplete([&nextRewardButton] { nextRewardButton.SetEnabled(true); });
}

Tween TweenManager::GemBounceTween(Transform& gem, float forwardDistance, float jumpPower, int jumpsCount,
                                   float bounceDuration, Ease ease, int currentIndex, int summaryAmount) {
    // Spreads the gems evenly: index 2 of 8 gives 90 degrees, a landing point forwardDistance away
    // along Z at the same height. The lower bound of 1 keeps an amount of 0 from dividing by zero.
    const float angle = glm::radians(float(currentIndex) * 360 / float(std::max(summaryAmount, 1)));
    const Vec3 landing = gem.Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * forwardDistance;
    return Tweens::Jump(gem, landing, jumpPower, jumpsCount, bounceDuration).SetEase(ease);
}

Tween TweenManager::SettingsToggleTween(RectTransform& toggle, Image& toggleBackground, Color targetColor,
                                        float targetPosition, float duration) {
    // Position and colour change together, and in real time, so the toggle does not depend on the
    // speed of game time.
    return Sequence(toggle)
        .Append(Tweens::AnchoredMoveX(toggle, targetPosition, duration))
        .Join(Tweens::Recolor(toggleBackground, targetColor, duration))
        .SetRealTime();
}

Tween TweenManager::BoosterCardFadeOutAnimation(Transform& card, Image& background, CanvasGroup& buttons,
                                                float bounceMultiplier, float bounceDuration, float cardFadeOutDuration,
                                                float backgroundFadeOutDuration, float buttonsFadeOutDuration,
                                                Ease ease, Action callback) {
    // The card grows and then shrinks, while both fades are inserted at 0 and run beside it. The
    // callback waits for the longest of these: with 0.2 + 0.3 seconds for the card and 0.6 for the
    // background, it comes at 0.6.
    return Sequence(card)
        .Append(Tweens::Scale(card, card.LocalScale() * bounceMultiplier, bounceDuration))
        .Append(Tweens::Scale(card, 0, cardFadeOutDuration))
        .Insert(0, Tweens::Fade(background, 0, backgroundFadeOutDuration))
        .Insert(0, Tweens::Fade(buttons, 0, buttonsFadeOutDuration))
        .SetEase(ease)
        .OnComplete(std::move(callback));
}

Tween TweenManager::CanvasGroupFadeSequence(CanvasGroup& canvasGroup, float endValue, float duration, Action callback) {
    return Tweens::Fade(canvasGroup, endValue, duration).OnComplete(std::move(callback));
}

Tween TweenManager::ImageFadeSequence(Image& image, float endValue, float duration, Action callback) {
    return Tweens::Fade(image, endValue, duration).OnComplete(std::move(callback));
}

Tween TweenManager::SpriteRendererFadeSequence(SpriteRenderer& spriteRenderer, float endValue, float duration,
                                               Action callback) {
    // The reference points into the renderer, so both accessors are valid only as long as the
    // renderer lives.
    float& alpha = spriteRenderer.Tint.A;
    return Tweens::To(
               spriteRenderer, [&alpha] { return alpha; }, [&alpha](float a) { alpha = a; }, endValue, duration)
        .OnComplete(std::move(callback));
}

Tween TweenManager::SimpleBounceSequence(Transform& target, float scaleMultiplier, float duration, Ease ease) {
    // The scale at the moment of the call is the one it ends on. From 1 with a multiplier of 1.25
    // it goes to 0.8, then 1.25, then back to 1, each in a third of the duration.
    const Vec3 scale = target.LocalScale();
    return Sequence(target)
        .Append(Tweens::Scale(target, scale / scaleMultiplier, duration / 3))
        .Append(Tweens::Scale(target, scale * scaleMultiplier, duration / 3))
        .Append(Tweens::Scale(target, scale, duration / 3))
        .SetEase(ease);
}

void TweenManager::SimpleBouncesSequence(const std::vector<Transform*>& targets, float scaleMultiplier, float duration,
                                         Ease ease) {
    // The bounces all start at once and their tweens are not returned. The pointers must not be
    // null.
    for (Transform* target : targets)
        SimpleBounceSequence(*target, scaleMultiplier, duration, ease);
}

Tween TweenManager::AddAchievementsIntroduceTween(AchievementBanner banner, std::string animationTrigger,
                                                  std::string title, std::string description, float duration) {
    constexpr float Beat = 0.1f; // Seconds.
    const AnimatorId flag(animationTrigger);
    // Keeps copies of the texts and the trigger, because the queued sequence is used up once it
    // has played. This list and _achievementsSequences are matched by index, so they have to grow
    // and be emptied together.
    _achievementsAgain.emplace_back([this, banner, animationTrigger, title, description, duration] {
        AddAchievementsIntroduceTween(banner, animationTrigger, title, description, duration);
        PlayAchievementsIntroduceSequence();
    });
    // Stays paused until a master sequence takes it. A duration of 2 makes a banner of 2.2
    // seconds, with one beat for typing the title and one for the lowered flag.
    return _achievementsSequences.emplace_back(Sequence(banner.Motion)
                                                   .Append(Tweens::Type(banner.Title, title, Beat))
                                                   .AppendCallback([banner, flag, description] {
                                                       banner.Description.SetText(description);
                                                       // The flag is lowered for a beat before it is
                                                       // raised, so the animator sees it change even if an
                                                       // earlier banner left it set.
                                                       banner.Motion.SetBool(flag, false);
                                                   })
                                                   .AppendInterval(Beat)
                                                   .AppendCallback([banner, flag, title] {
                                                       banner.Motion.SetBool(flag, true);
                                                       Log::Write(LogLevel::Info, title);
                                                   })
                                                   .AppendInterval(duration)
                                                   .Pause());
}

Tween TweenManager::PlayAchievementsIntroduceSequence() {
    // Banners queued meanwhile are left in the queue, and completion calls this method again to
    // collect them. The caller gets the sequence that is already running.
    if (_achievementsIntroduceSequence.IsActive()) // Playing, or held.
        return _achievementsIntroduceSequence.OnComplete([this] { PlayAchievementsIntroduceSequence(); });

    const Sequence master(*this);
    // Both lists are emptied before the master is built, so a banner added from now on belongs to
    // the next batch.
    const std::vector<Action> again = std::exchange(_achievementsAgain, {});
    const std::vector<Tween> banners = std::exchange(_achievementsSequences, {});
    for (std::size_t index = 0; index < banners.size(); ++index) {
        // The length so far is where this banner will begin: three banners of 2.2 seconds start at
        // 0, 2.2 and 4.4. The callback placed just before each one records that time when it is
        // reached, which gives Replay its place to return to.
        const float start = master.Duration();
        master
            .AppendCallback([this, start, again = again[index]] {
                _achievementStart = start;
                _playingAgain = again;
            })
            .Append(banners[index]);
    }
    return _achievementsIntroduceSequence = master;
}

// While the master is active, a jump back is enough. After it has ended, the last banner's action
// is taken out and run, so a second call finds nothing until a banner has begun again.
void TweenManager::ReplayAchievementsIntroduce() {
    if (_achievementsIntroduceSequence.IsActive())
        _achievementsIntroduceSequence.Goto(_achievementStart);
    else if (const Action again = std::exchange(_playingAgain, {}))
        again();
}

void TweenManager::HoldAchievementsIntroduceSequence(bool isHeld) {
    // Pausing the master stops the current banner and the rest of its batch together. Banners
    // still in the queue need no holding, as they are paused already.
    if (_achievementsIntroduceSequence.IsActive())
        isHeld ? _achievementsIntroduceSequence.Pause() : _achievementsIntroduceSequence.Play();
}

void TweenManager::StopAchievementsIntroduceSequence() {
    _achievementsIntroduceSequence.Kill();
    // Queued banners are not part of the master yet, so killing it does not reach them.
    for (const Tween& banner : std::exchange(_achievementsSequences, {}))
        banner.Kill();
    _achievementsAgain.clear();
    // Without this, a later Replay would bring the stopped banner back.
    _playingAgain = {};
}

} // namespace QuorvexGames::Valdrune
