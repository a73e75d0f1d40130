/*
 * Starts the common single tweens on transforms, sliders and panels. The methods for one kind of
 * movement set a start value where they take one and pass the rest to CreateTween, which picks the
 * tween by type and then applies ease, clock, delay and end action in one place. Target values
 * travel as a Vec3 whatever the type, so rotations are carried as Euler angles.
 */
#include "ui/tweens/TweenManager.h"

#include "data/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/storage/DefineAsset.h"
#include "engine/tween/TweenPlayer.h"
#include "ui/tweens/TweenManagerConfig.h"

DEFINE_ASSET(QuorvexGames::Valdrune::TweenManagerConfig)

namespace QuorvexGames::Valdrune {

namespace {

Tween TweenOfType(Transform& t, TweenType type, Vec3 target, float time) {
    switch (type) {
    case TweenType::PositionGlobal: return Tweens::Move(t, target, time);
    case TweenType::PositionLocal: return Tweens::LocalMove(t, target, time);
    case TweenType::PositionAnchored: return Tweens::AnchoredMove(RectTransform::Of(t), target, time);
    case TweenType::RotationEuler:
    // Both world rotation types arrive as Euler angles, as TweenRotationQuaternion converts its
    // target before the call.
    case TweenType::RotationQuaternion: return Tweens::Rotate(t, FromEuler(target), time);
    case TweenType::RotationEulerLocal: return Tweens::LocalRotate(t, FromEuler(target), time);
    case TweenType::Scale: return Tweens::Scale(t, target, time);
    }
    // Every enumerator returns above, so only a number cast to the type gets here.
    Log::Error("Tween type {} is not supported.", int(type));
    return {};
}

} // namespace

void TweenManager::OnFirstFrame() {
    const TweenManagerConfig& config = *ConfigManager::Master()._tweenManagerConfig;
    // The capacities come from the master configuration, which therefore has to be available by
    // the first frame.
    TweenPlayer::Instance().SetCapacity(config.tweenersCapacity, config.sequencesCapacity);
}

Tween TweenManager::CreateTween(Transform& t, TweenType tweenType, Vec3 target, float time, TweenOptions options) {
    // The empty tween of an unsupported type goes through the same setters as a real one.
    return TweenOfType(t, tweenType, target, time)
        .SetEase(std::move(options.Shape))
        .SetRealTime(options.RealTime)
        .SetDelay(options.Delay)
        .OnComplete(std::move(options.OnEnd));
}

Tween TweenManager::TweenPositionGlobal(Transform& t, Vec3 start, Vec3 target, float time, TweenOptions options) {
    // The start is applied at the call and not when the tween begins: with a Delay of 2 the
    // transform already waits at `start` for those two seconds. The other methods that take a
    // start do the same.
    t.SetPosition(start);
    return CreateTween(t, TweenType::PositionGlobal, target, time, std::move(options));
}

Tween TweenManager::TweenPositionLocal(Transform& t, Vec3 start, Vec3 target, float time, TweenOptions options) {
    t.SetLocalPosition(start);
    return CreateTween(t, TweenType::PositionLocal, target, time, std::move(options));
}

Tween TweenManager::TweenAnchoredPosition(Transform& t, Vec2 start, Vec2 target, float time, TweenOptions options) {
    RectTransform::Of(t).SetAnchoredPosition(start);
    return CreateTween(t, TweenType::PositionAnchored, {target, 0}, time, std::move(options));
}

Tween TweenManager::TweenRotationEuler(Transform& t, Vec3 start, Vec3 target, float time, TweenOptions options) {
    t.SetEuler(start);
    return CreateTween(t, TweenType::RotationEuler, target, time, std::move(options));
}

Tween TweenManager::TweenScale(Transform& t, Vec3 start, Vec3 target, float time, TweenOptions options) {
    t.SetLocalScale(start);
    return CreateTween(t, TweenType::Scale, target, time, std::move(options));
}

Tween TweenManager::TweenRotationEulerLocal(Transform& t, Vec3 target, float time, TweenOptions options) {
    // No start is set here, so the turn begins from the rotation the transform has.
    return CreateTween(t, TweenType::RotationEulerLocal, target, time, std::move(options));
}

Tween TweenManager::TweenRotationQuaternion(Transform& t, Quat target, float time, TweenOptions options) {
    // CreateTween turns the angles back into a quaternion, so what counts is the orientation they
    // describe and not which of several equivalent sets of angles ToEuler picks.
    return CreateTween(t, TweenType::RotationQuaternion, ToEuler(target), time, std::move(options));
}

Tween TweenManager::FillSlider(Slider& slider, float targetValue, float duration) {
    return Tweens::SliderValue(slider, targetValue, duration);
}

Tween TweenManager::MapProgressTextSequence(RectTransform& mapProgressPanel, Vec2 targetPosition, float duration) {
    return Tweens::AnchoredMove(mapProgressPanel, targetPosition, duration);
}

} // namespace QuorvexGames::Valdrune
