/*
 * Runs clips as states: each late update first tries the transitions, then advances the current
 * clip, poses the driven transforms and raises the events that were passed. Bools and triggers are
 * floats in one parameter list, compared with 0. To spare idle animators the work, a fruitless
 * search for a transition is remembered in `_isSettled`, so whatever could make a transition due
 * has to clear that flag.
 */
#include "engine/tween/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace QuorvexGames::Engine {

Animator& Animator::Drive(Transform& target) {
    const LocalPose rest{target.LocalPosition(), target.LocalRotation(), target.LocalScale()};
    _driven.push_back({target, rest, rest});
    return *this;
}

Animator& Animator::AddState(AnimatorId name, Clip clip) {
    // A deque keeps its elements in place when it grows at the end, so the clip that Advance
    // refers to stays valid if one of its events adds a state.
    _states.push_back({name, std::move(clip)});
    _isSettled = false;
    return *this;
}

Animator& Animator::OnTrigger(AnimatorId trigger, AnimatorId to, AnimatorId from) {
    _transitions.push_back({Transition::Kind::Trigger, trigger, from, to});
    _isSettled = false;
    return *this;
}

Animator& Animator::OnBool(AnimatorId parameter, bool value, AnimatorId to, AnimatorId from) {
    _transitions.push_back({value ? Transition::Kind::True : Transition::Kind::False, parameter, from, to});
    _isSettled = false;
    return *this;
}

Animator& Animator::OnEnd(AnimatorId from, AnimatorId to) {
    _transitions.push_back({Transition::Kind::End, {}, from, to});
    _isSettled = false;
    return *this;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    for (auto& [name, stored] : _parameters) {
        if (name == parameter) {
            // Setting the same value again, even every frame, does not cause the transitions to be
            // searched anew.
            if (std::exchange(stored, value) != value)
                _isSettled = false;
            return;
        }
    }
    _parameters.emplace_back(parameter, value);
    _isSettled = false;
}

float Animator::GetFloat(AnimatorId parameter) const {
    for (const auto& [name, stored] : _parameters)
        if (name == parameter)
            return stored;
    return 0;
}

void Animator::Play(AnimatorId state, float progress) {
    // Without a fade the pose is applied at once, not at the next late update. Events that lie
    // before `progress` are skipped.
    Enter(state, progress, 0);
    ApplyPose();
}

AnimatorId Animator::CurrentState() const {
    return _states.empty() ? AnimatorId() : _states[_current].Name;
}

void Animator::OnEnable() {
    // What it drives may have been left in the middle of a clip.
    _hasEnded = false;
    // With the end forgotten, a finished clip is advanced and posed once more, and transitions on
    // its end are tried again.
    _isSettled = false;
}

void Animator::OnDisable() {
    // Disabling only the component, while its object stays active, does not reset anything.
    if (KeepsState || _states.empty() || GetObject().IsActiveInHierarchy())
        return;
    _parameters.clear();
    _isSettled = false;
    Enter(_states.front().Name, 0, 0);
}

void Animator::OnLateUpdate() {
    if (_isSettled && _hasEnded && _fadeLeft <= 0)
        return;
    if (_states.empty())
        return;
    // A finished clip goes on being advanced while a fade is left, since the blend still has to be
    // drawn. A state entered here is advanced in the same frame.
    if (!TakeTransition() && _hasEnded && _fadeLeft <= 0)
        return;
    Advance((UsesRealTime ? Time::RealDelta() : Time::Delta()) * Speed);
}

bool Animator::TakeTransition() {
    if (_isSettled)
        return false;
    const AnimatorId current = CurrentState();
    for (const Transition& transition : _transitions) {
        if (transition.From != AnyState && transition.From != current)
            continue;
        bool isDue = false;
        switch (transition.Condition) {
        case Transition::Kind::Trigger: isDue = GetBool(transition.Parameter); break;
        // Without the second condition a bool that stays true would enter its own state again
        // every frame. A trigger needs none, as it is used up.
        case Transition::Kind::True: isDue = GetBool(transition.Parameter) && transition.To != current; break;
        case Transition::Kind::False: isDue = !GetBool(transition.Parameter) && transition.To != current; break;
        case Transition::Kind::End: isDue = _hasEnded; break;
        }
        if (!isDue)
            continue;
        // Just the trigger of the transition taken is cleared; one that fits no transition from
        // the current state stays set and may act later.
        if (transition.Condition == Transition::Kind::Trigger)
            ResetTrigger(transition.Parameter);
        Enter(transition.To, 0, FadeTime);
        return true;
    }
    _isSettled = true;
    return false;
}

void Animator::Enter(AnimatorId state, float progress, float fadeTime) {
    // The search comes before any change, so a failure leaves the current state as it was.
    const auto found = std::ranges::find(_states, state, &State::Name);
    if (found == _states.end())
        Fail("The animator of {} lacks a state that it was asked for", GetObject().Path());
    _current = std::size_t(found - _states.begin());
    _progress = progress;
    // As events are sorted by time, the number before `progress` is the index of the next one. One
    // exactly at `progress` is still due: from 0.5, with events at 0.2, 0.5 and 0.8, the index is
    // 1.
    _nextCue = std::size_t(std::ranges::count_if(found->Motion.Events, [&](auto& cue) { return cue.At < progress; }));
    _fadeLeft = fadeTime;
    _hasEnded = false;
    _isSettled = false;
    ++_entries;
    // The fade starts from where the transforms are now, possibly halfway through another fade, so
    // an interrupted blend does not jump.
    for (Driven& driven : _driven)
        if (const Transform* target = driven.Target.Get())
            driven.FadeFrom = {target->LocalPosition(), target->LocalRotation(), target->LocalScale()};
}

void Animator::Advance(float seconds) {
    const Clip& clip = _states[_current].Motion;
    const float rate = clip.SpeedParameter == AnimatorId() ? 1 : GetFloat(clip.SpeedParameter);
    const bool loops = clip.Loops && clip.Length > 0;
    // A clip without length is at its end at once, which also avoids dividing by 0. A negative
    // speed holds the clip still instead of running it backwards.
    const float reached = clip.Length > 0 ? _progress + std::max(seconds * rate, 0.0f) / clip.Length : 1;
    _progress = loops ? reached - std::floor(reached) : std::min(reached, 1.0f);
    // A change here lets the next late update try the transitions on the end. A looping clip never
    // ends, so they do not fire for it.
    if (const bool hasEnded = !loops && reached >= 1; std::exchange(_hasEnded, hasEnded) != hasEnded)
        _isSettled = false;
    _fadeLeft -= seconds;
    ApplyPose();

    // An event may change the state or deactivate the object, and then the rest are not due any more.
    const std::uint32_t entry = _entries;
    const auto raiseUpTo = [&](float progress) {
        // The index moves on before the call, so an event that enters a state does not have its
        // new `_nextCue` overwritten.
        while (_entries == entry && _nextCue < clip.Events.size() && clip.Events[_nextCue].At <= progress)
            clip.Events[_nextCue++].Call();
    };
    // `reached` is not wrapped: a loop going from 0.9 to 1.1 first raises all that is left of the
    // old round, then starts over with events up to 0.1.
    raiseUpTo(reached);
    if (loops && reached >= 1 && _entries == entry) {
        _nextCue = 0;
        raiseUpTo(_progress);
    }
}

void Animator::ApplyPose() {
    const auto set = [](Transform& target, const LocalPose& pose) {
        target.SetLocalPosition(pose.Position);
        target.SetLocalRotation(pose.Rotation);
        target.SetLocalScale(pose.Scale);
    };
    // Going back to rest first keeps offsets from adding up over frames, and returns transforms
    // that the new clip does not touch.
    for (const Driven& driven : _driven)
        if (Transform* target = driven.Target.Get())
            set(*target, driven.Rest);
    if (const auto& pose = _states[_current].Motion.Pose)
        pose(_progress);
    if (_fadeLeft <= 0)
        return;

    // The share of the former pose falls from 1 to 0: with 0.025 left of 0.1 seconds it is 0.25.
    // The blend reads the transforms, so the clip must have posed them before.
    const float old = _fadeLeft / FadeTime;
    for (const Driven& driven : _driven)
        if (Transform* target = driven.Target.Get())
            set(*target, {Lerp(target->LocalPosition(), driven.FadeFrom.Position, old),
                          Lerp(target->LocalRotation(), driven.FadeFrom.Rotation, old),
                          Lerp(target->LocalScale(), driven.FadeFrom.Scale, old)});
}

} // namespace QuorvexGames::Engine
