/*
 * Turns chained calls on a handle into settings of a shared TweenState, which TweenPlayer then
 * moves through time. The constructor hands the state to the player, so an animation runs on when
 * its handle is dropped, and the setters write through With, which ignores ended states. A
 * sequence is a tween without Apply whose Items hold other states; Insert marks those Nested, and
 * from then on the sequence seeks them instead of the player. The property tweens split their work
 * in two: Begin stores the start value, and Apply writes the value for each eased progress.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlayer.h"

#include <numbers>

namespace QuorvexGames::Engine {

Tween::Tween(const Object& target, float duration, Action begin, std::function<void(float)> apply)
    : _state(std::make_shared<TweenState>()) {
    _state->Target = _state->Owner = target.GetHandle();
    // A negative duration counts as zero, and such a tween completes on the first update after its
    // delay.
    _state->Length = std::max(0.0f, duration);
    _state->Begin = std::move(begin);
    _state->Apply = std::move(apply);
    TweenPlayer::Instance().Add(_state);
}

template <class Field, class Value>
Tween Tween::With(Field TweenState::* field, Value value) const {
    // The player empties the callbacks of an ended state. One stored afterwards could hold a
    // handle to its own state and keep both in memory.
    if (IsActive())
        (*_state).*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    // The curve is cleared because Show prefers a curve with keys to the ease; this way the
    // setting made last wins.
    return With(&TweenState::Easing, ease).SetEase(Curve{});
}

Tween Tween::SetEase(Curve curve) const {
    return With(&TweenState::Shape, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::Delay, std::max(0.0f, seconds));
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Any negative count means endless and 0 means once, since LoopAt needs at least one loop.
    return With(&TweenState::Loops, count < 0 ? Endless : std::max(count, 1)).With(&TweenState::Looping, type);
}

Tween Tween::SetRealTime(bool realTime) const {
    return With(&TweenState::RealTime, realTime);
}

Tween Tween::SetOwner(const Object& owner) const {
    return With(&TweenState::Owner, owner.GetHandle());
}

Tween Tween::OnUpdate(Action callback) const {
    return With(&TweenState::Updated, std::move(callback));
}

Tween Tween::OnComplete(Action callback) const {
    return With(&TweenState::Completed, std::move(callback));
}

Tween Tween::Play() const {
    return With(&TweenState::Playing, true);
}

Tween Tween::Pause() const {
    return With(&TweenState::Playing, false);
}

void Tween::Restart() const {
    // Elapsed must be 0 before the next update adds to it. Seek(-1) lies before the start even
    // without a delay, so it rewinds. Begin has been used up by then, so a tween that has started
    // keeps its first start value.
    if (Play().With(&TweenState::Elapsed, 0).IsActive())
        _state->Seek(-1);
}

void Tween::Goto(float seconds) const {
    // Elapsed moves along with the shown position, or the next update would jump back. A nested
    // tween is refused because its sequence sets its time.
    if (IsActive() && !_state->Nested)
        _state->Seek(_state->Elapsed = std::max(0.0f, seconds));
}

void Tween::Complete() const {
    const Tween self = *this; // A callback may assign to this handle.
    // Seek cuts infinity down to the end: a length of 2 with 3 loops stops at 6.
    if (IsActive() && _state->Loops != Endless)
        _state->Seek(std::numeric_limits<double>::infinity());
    // Seek does not end a nested or endless tween, nor one that its update callback has moved, so
    // the flag is raised here.
    self.Kill();
}

void Tween::Kill() const {
    // Only a flag is set. The callbacks are dropped later, so a tween may kill itself from inside
    // one of them.
    With(&TweenState::Ended, true);
}

bool Tween::IsActive() const {
    return _state && _state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && _state->Playing;
}

float Tween::Duration() const {
    if (!_state)
        return 0;
    // A delay of 0.5 and 3 loops of 2 seconds give 6.5.
    return _state->Loops == Endless ? INFINITY : _state->Delay + _state->Length * float(_state->Loops);
}

Wait Tween::Ended(CancellationToken token) const {
    // The copied handle keeps the state in memory for as long as the wait needs it.
    return WaitWhile([self = *this] { return self.IsActive(); }, std::move(token));
}

// The length starts at 0 and grows with each insertion. Unless it is paused or delayed, an empty
// sequence completes on its first update, so fill it before then.
Sequence::Sequence(const Object& owner) : Tween(owner, 0, nullptr, nullptr) {
    // The default ease would bend the time line and so shift the start of every item.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    if (!IsActive())
        return Insert(0, tween);
    // The old end is noted before Insert moves it. After a tween of 2 seconds, one of 1 second
    // starts at 2 and ends at 3, and a following Join starts at 2 as well.
    return Insert(_state->LastAppended = _state->Length, tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(IsActive() ? _state->LastAppended : 0, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive()) {
        // Left alone, the tween would play by itself outside any sequence.
        tween.Kill();
        return *this;
    }
    tween._state->Nested = true;
    // An endless item would make the sequence's length infinite.
    tween._state->Loops = std::max(tween._state->Loops, 1);
    auto& items = _state->Items;
    // Items with equal starts stay in the order of insertion, and Show relies on the rising order.
    items.insert(std::ranges::upper_bound(items, time, {}, &TweenState::Item::Start), {time, tween._state});
    // The duration is read now, so a delay or loops set on the tween later do not lengthen the
    // sequence.
    _state->Length = std::max(_state->Length, time + tween.Duration());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (IsActive()) {
        // A Join after the interval starts together with it, not after it.
        _state->LastAppended = _state->Length;
        _state->Length += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    if (IsActive())
        _state->LastAppended = _state->Length;
    return InsertCallback(IsActive() ? _state->Length : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
    if (!IsActive())
        return *this;
    Tween call;
    // This state is made by hand and never reaches the player. Its target must be set before
    // OnComplete, which ignores a state that is not alive. With no length, it completes as soon as
    // the sequence reaches its time.
    call._state = std::make_shared<TweenState>();
    call._state->Target = call._state->Owner = _state->Target;
    return Insert(time, call.OnComplete(std::move(callback)));
}

namespace Tweens {

namespace {

template <class T>
Tween Property(Transform& target, T (Transform::*get)() const, void (Transform::*set)(T), T to, float duration) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

/// A tween whose `apply` also gets the value that `get` answered at the start.
template <class T, class Apply>
Tween FromStart(Transform& target, T (Transform::*get)() const, float duration, Apply apply) {
    // Begin and Apply are separate functions, so they share the start value through the heap.
    const auto start = std::make_shared<T>();
    return Tween(
        target, duration, [&target, get, start] { *start = (target.*get)(); },
        [start, apply](float t) { apply(*start, t); });
}

} // namespace

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set) {
    return To(owner, [from] { return from; }, std::move(set), to, duration);
}

Tween DelayedCall(const Object& owner, float seconds, Action callback) {
    return Tween(owner, seconds, nullptr, nullptr).OnComplete(std::move(callback));
}

Tween Move(Transform& target, Vec3 position, float duration) {
    return Property(target, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween LocalMove(Transform& target, Vec3 position, float duration) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween Rotate(Transform& target, Quat rotation, float duration) {
    return Property(target, &Transform::Rotation, &Transform::SetRotation, rotation, duration);
}

Tween LocalRotate(Transform& target, Quat rotation, float duration) {
    return Property(target, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, duration);
}

Tween Spin(Transform& target, Vec3 degrees, float duration) {
    // The angles are scaled before they become a rotation, which could not tell 720 degrees from
    // none: a quarter of the way, 360 degrees give 90.
    return FromStart(target, &Transform::LocalRotation, duration, [&target, degrees](Quat start, float t) {
        target.SetLocalRotation(start * FromEuler(degrees * t));
    });
}

Tween Scale(Transform& target, Vec3 scale, float duration) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween Scale(Transform& target, float scale, float duration) {
    return Scale(target, Vec3(scale), duration);
}

Tween PunchScale(Transform& target, Vec3 amount, float duration, int swings) {
    const auto swing = [&target, amount, swings](Vec3 start, float t) {
        // Each swing is half a sine wave, every second one inwards. With 3 swings the first peaks
        // near t = 1/6 at 5/6 of the amount, and the factor 1 - t brings the scale back to the
        // start.
        target.SetLocalScale(start + amount * (1 - t) * std::sin(t * float(swings) * std::numbers::pi_v<float>));
    };
    return FromStart(target, &Transform::LocalScale, duration, swing).SetEase(Ease::Linear);
}

Tween Jump(Transform& target, Vec3 position, float height, int jumps, float duration) {
    const auto hop = [&target, position, height, jumps](Vec3 start, float t) {
        // With 2 jumps, t = 0.25 gives phase 0.5, the top of the first arc, and t = 1 gives phase
        // 0, a landing. Clamping stops an overshooting curve from beginning another hop.
        const float phase = glm::fract(Clamp01(t) * float(std::max(jumps, 1)));
        target.SetPosition(Lerp(start, position, t) + Axis::Up * (4 * height * phase * (1 - phase)));
    };
    return FromStart(target, &Transform::Position, duration, hop).SetEase(Ease::Linear);
}

void KillAll(const Object& target) {
    TweenPlayer::Instance().KillAll(target.GetHandle());
}

} // namespace Tweens

} // namespace QuorvexGames::Engine
