#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace QuorvexGames::Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to an animation. It plays from the next tween update on, whether the handle is kept or not, and ends when
/// it completes, is killed or its target is destroyed. Every operation on an empty or ended handle does nothing.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    /// `begin` runs once, when the tween starts to play; `apply` then gets the eased progress on every update.
    Tween(const Object& target, float duration, Action begin, std::function<void(float)> apply);

    /// Tweens default to `OutQuad`, sequences to `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on through the pause.
    Tween SetRealTime(bool realTime = true) const;
    /// Also ends the tween with `owner`: for callbacks that capture something shorter-lived than the target.
    Tween SetOwner(const Object& owner) const;
    /// Each replaces the earlier callback of its kind.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Plays again from the start.
    void Restart() const;
    /// Puts one that is not in a sequence at that many seconds from its start, delay included, forwards or back, and
    /// leaves it playing or paused: the callbacks that it passes forwards run, and those it passes back will run again.
    void Goto(float seconds) const;
    /// Jumps to the end, with its callbacks. An endless tween is only killed.
    void Complete() const;
    /// Ends it where it stands, without completing.
    void Kill() const;

    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds with delay and loops.
    float Duration() const;
    /// `co_await tween.Ended()` waits until it has completed or been killed.
    Wait Ended(CancellationToken token = {}) const;

private:
    friend class Sequence;

    template <class Field, class Value>
    Tween With(Field TweenState::* field, Value value) const;

    std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one time line. A tween that is added belongs to the sequence, which skips it when its
/// target is gone and plays an endless one once.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    /// After everything so far; together with what was appended last; at a time.
    Sequence Append(const Tween& tween) const;
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float time, Action callback) const;
};

/// The common tweens. Each starts from the value that its property has when it begins to play.
namespace Tweens {

/// Any property of `target` whose type has a `Lerp`.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T to, float duration) {
    auto from = std::make_shared<T>();
    return Tween(
        target, duration, [from, get] { *from = get(); },
        [from, set, to](float t) { set(t == 1 ? to : Lerp(*from, to, t)); });
}

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set);
Tween DelayedCall(const Object& owner, float seconds, Action callback);

Tween Move(Transform& target, Vec3 position, float duration);
Tween LocalMove(Transform& target, Vec3 position, float duration);
/// By the shorter way.
Tween Rotate(Transform& target, Quat rotation, float duration);
Tween LocalRotate(Transform& target, Quat rotation, float duration);
/// Adds Euler angles to the local rotation; they may be more than a turn.
Tween Spin(Transform& target, Vec3 degrees, float duration);
Tween Scale(Transform& target, Vec3 scale, float duration);
Tween Scale(Transform& target, float scale, float duration);
/// Swings the scale by up to `amount` and lets it die down to where it was.
Tween PunchScale(Transform& target, Vec3 amount, float duration, int swings = 3);
/// Moves to `position` in `jumps` arcs of `height`.
Tween Jump(Transform& target, Vec3 position, float height, int jumps, float duration);

/// Kills the tweens and sequences whose target is `target`, except those inside another's sequence.
void KillAll(const Object& target);

} // namespace Tweens

} // namespace QuorvexGames::Engine
