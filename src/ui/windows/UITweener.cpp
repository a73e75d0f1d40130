/*
 * Animates a rectangle between a remembered rest pose and the poses listed in its tweens. Showing
 * and hiding both put the rectangle back at rest, then stop what an earlier call started and start
 * the new list. The answered seconds tell the caller how long the slowest entry takes.
 */
#include "ui/windows/UITweener.h"

#include "engine/canvas/RectTransform.h"
#include "ui/tweens/TweenManager.h"

namespace QuorvexGames::Valdrune {

void UITweenPlayer::GetDefaults() {
    defaultPosition = RectTransform::Of(*this).AnchoredPosition();
    defaultRotation = GetTransform().Euler();
    defaultScale = GetTransform().LocalScale();
}

void UITweenPlayer::SetDefaults() {
    RectTransform::Of(*this).SetAnchoredPosition(defaultPosition);
    GetTransform().SetEuler(defaultRotation);
    GetTransform().SetLocalScale(defaultScale);
}

float UITweenPlayer::Play(const std::vector<UITween>& tweens, Direction direction) {
    // Two tweens left running on one property would fight over it, so the list holds the tweens of
    // the latest call alone.
    for (const Tween& tween : std::exchange(_running, {}))
        tween.Kill();

    float end = 0;
    for (const UITween& entry : tweens) {
        // The poses are taken by value, so the swap leaves the defaults untouched. In runs from
        // away to rest, Out from rest to away.
        const auto play = [&](auto start, auto rest, auto away) {
            if (direction == Direction::Out)
                std::swap(rest, away);
            _running.push_back(start(GetTransform(), away, rest, entry.duration,
                                     {.Shape = entry.curve, .RealTime = true, .Delay = entry.delay}));
        };
        switch (entry.tweenType) {
        case UITweenType::Position:
            play(TweenManager::TweenAnchoredPosition, defaultPosition, entry.tweenPosition);
            break;
        case UITweenType::Rotation: play(TweenManager::TweenRotationEuler, defaultRotation, entry.tweenRotation); break;
        case UITweenType::Scale: play(TweenManager::TweenScale, defaultScale, entry.tweenScale); break;
        }
        // Entries run side by side: 0.5 s after a delay of 0.2 s, next to 0.6 s without one, gives
        // 0.7. An empty list gives 0.
        end = std::max(end, entry.duration + entry.delay);
    }
    return end;
}

UITweener& UITweener::AddPop(GameObject& object, bool popsOut) {
    auto& tweener = object.AddComponent<UITweener>();
    tweener.inTweens = {
        {.tweenType = UITweenType::Scale, .tweenScale = Vec3(0.6f), .duration = 0.22f, .curve = Curve::Overshoot()}};
    if (popsOut)
        tweener.outTweens = {{.tweenType = UITweenType::Scale, .tweenScale = Vec3(0.6f), .duration = 0.1f}};
    return tweener;
}

float UITweener::In() {
    // Restores properties that an interrupted list has moved and that this list may not touch.
    SetDefaults();
    return Play(inTweens, Direction::In);
}

float UITweener::Out() {
    SetDefaults();
    return Play(outTweens, Direction::Out);
}

} // namespace QuorvexGames::Valdrune
