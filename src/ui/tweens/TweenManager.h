#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "data/GameEnums.h"
#include "engine/base/BigInteger.h"
#include "engine/canvas/Forward.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Engine {
class Animator;
class SpriteRenderer;
} // namespace QuorvexGames::Engine

namespace QuorvexGames::Valdrune {

enum class FeelEvent;

enum class TweenType {
    PositionGlobal = 0,
    PositionLocal = 10,
    PositionAnchored = 20,
    RotationEuler = 30,
    RotationEulerLocal = 35,
    RotationQuaternion = 40,
    Scale = 50,
};

struct TweenOptions {
    Curve Shape; ///< Without keys, the default ease.
    bool RealTime = false;
    float Delay = 0; ///< Seconds.
    Action OnEnd;
};

/// How a currency counter runs.
struct CounterOptions {
    float Delay = 0;               ///< Seconds of real time before it starts.
    float DelayBetweenBounces = 0; ///< Seconds from one feedback to the next, at least.
    float Duration = 0;            ///< Seconds.
    /// Credits the treasury step by step, and leaves the label to whoever shows the balance.
    bool IsSavingProgress = false;
    MoneyType Currency = MoneyType::Cash;
    FeelEvent Feedback{};
    Action Callback;
};

/// The banner that announces an achievement.
struct AchievementBanner {
    Label& Title;
    Label& Description;
    Animator& Motion;
};

/// The tweens that several screens share, the queue of achievement banners and the currency counter.
class TweenManager final : public SceneSingleton<TweenManager> {
public:
    /// An unknown type logs an error and answers an empty tween.
    static Tween CreateTween(Transform& t, TweenType tweenType, Vec3 target, float time, TweenOptions options = {});

    // Each first puts the transform at `start`.
    static Tween TweenPositionGlobal(Transform& t, Vec3 start, Vec3 target, float time, TweenOptions options = {});
    static Tween TweenPositionLocal(Transform& t, Vec3 start, Vec3 target, float time, TweenOptions options = {});
    static Tween TweenAnchoredPosition(Transform& t, Vec2 start, Vec2 target, float time, TweenOptions options = {});
    static Tween TweenRotationEuler(Transform& t, Vec3 start, Vec3 target, float time, TweenOptions options = {});
    static Tween TweenScale(Transform& t, Vec3 start, Vec3 target, float time, TweenOptions options = {});

    static Tween TweenRotationEulerLocal(Transform& t, Vec3 target, float time, TweenOptions options = {});
    static Tween TweenRotationQuaternion(Transform& t, Quat target, float time, TweenOptions options = {});
    static Tween FillSlider(Slider& slider, float targetValue, float duration);
    static Tween MapProgressTextSequence(RectTransform& mapProgressPanel, Vec2 targetPosition, float duration);

    /// Fades the group in, pops it, and fades it out again after a while.
    Tween TweenGemsInGameplay(CanvasGroup& canvasGroup, float fadeDuration, float scaleMultiplier, float bounceDuration,
                              float delayBeforeDisappear);
    /// Slides one button away and the next in; only the next is enabled again.
    Tween RewardButtonTween(Button& currentRewardButton, Button& nextRewardButton, float slightShiftDuration,
                            float slightShiftValue, float moveAnimationDuration, float moveAnimationValue, Ease ease);
    /// Makes one of `summaryAmount` gems jump to its place on a circle.
    static Tween GemBounceTween(Transform& gem, float forwardDistance, float jumpPower, int jumpsCount,
                                float bounceDuration, Ease ease, int currentIndex, int summaryAmount);
    static Tween SettingsToggleTween(RectTransform& toggle, Image& toggleBackground, Color targetColor,
                                     float targetPosition, float duration);
    static Tween BoosterCardFadeOutAnimation(Transform& card, Image& background, CanvasGroup& buttons,
                                             float bounceMultiplier, float bounceDuration, float cardFadeOutDuration,
                                             float backgroundFadeOutDuration, float buttonsFadeOutDuration, Ease ease,
                                             Action callback = {});
    static Tween CanvasGroupFadeSequence(CanvasGroup& canvasGroup, float endValue, float duration,
                                         Action callback = {});
    static Tween ImageFadeSequence(Image& image, float endValue, float duration, Action callback = {});
    static Tween SpriteRendererFadeSequence(SpriteRenderer& spriteRenderer, float endValue, float duration,
                                            Action callback = {});
    static Tween SimpleBounceSequence(Transform& target, float scaleMultiplier, float duration, Ease ease);
    static void SimpleBouncesSequence(const std::vector<Transform*>& targets, float scaleMultiplier, float duration,
                                      Ease ease);

    /// Queues a banner. `animationTrigger` is the flag of its animator that shows it.
    Tween AddAchievementsIntroduceTween(AchievementBanner banner, std::string animationTrigger, std::string title,
                                        std::string description, float duration);
    /// Plays the queued banners, after those that are playing.
    Tween PlayAchievementsIntroduceSequence();
    void StopAchievementsIntroduceSequence();
    /// Stops the banners' time while one waits for a place, and lets it run on.
    void HoldAchievementsIntroduceSequence(bool isHeld);
    /// Takes the banner that plays back to its start, as to the head of the queue: one cut short shows again whole. The
    /// last one, cut on its way out, plays once more.
    void ReplayAchievementsIntroduce();
    /// While banners play or wait.
    bool IsIntroducingAchievements() const { return _achievementsIntroduceSequence.IsActive(); }

    /// Counts from one amount to another. What a saving counter has not credited yet is kept in the preferences, from
    /// where the next start credits it.
    void SmoothAddingCurrency(Label& text, BigInteger startValue, BigInteger endValue, CounterOptions options);
    void UpdateTemporaryValues(MoneyType moneyType, const BigInteger& value, bool isAddition);

private:
    struct Counter;

    void OnFirstFrame() override;
    void Advance(Counter& counter, float progress);
    void CountTo(Counter& counter, const BigInteger& value);

    Tween _gemsSequence, _rewardButtonSequence, _achievementsIntroduceSequence;
    std::vector<Tween> _achievementsSequences;
    std::vector<Action> _achievementsAgain; ///< For each of those, what queues it anew.
    float _achievementStart = 0;            ///< Seconds into the playing sequence where the banner that plays began.
    Action _playingAgain;                   ///< What queues the banner that plays, or played last, anew.
    BigInteger _tempSmoothAddingMoney, _tempSmoothAddingGems; ///< Promised by running counters and not yet credited.
};

} // namespace QuorvexGames::Valdrune
