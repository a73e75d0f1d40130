#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace QuorvexGames::Engine {

/// The name of an animator's state or parameter, hashed; a constant costs nothing at run time.
struct AnimatorId {
    std::uint32_t Hash = 0; ///< 0 names nothing.

    constexpr AnimatorId() = default;
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name) : Hash(2166136261u) {
        for (const char letter : name)
            Hash = (Hash ^ std::uint8_t(letter)) * 16777619u;
    }
    bool operator==(const AnimatorId&) const = default;
};

/// An animation written in code.
struct Clip {
    struct Cue {
        float At = 0; ///< From 0 to 1.
        Action Call;
    };

    float Length = 0; ///< Seconds.
    bool Loops = false;
    std::function<void(float progress)> Pose; ///< From 0 to 1. The driven transforms are at rest when it is called.
    std::vector<Cue> Events;                  ///< By rising time.
    AnimatorId SpeedParameter;                ///< A float parameter that scales its rate.
};

/// A state machine over clips, steered by named parameters. The first state added is the one it starts in, and goes
/// back to, with its parameters cleared, when its object is deactivated.
///
///     animator.Drive(lid).AddState("Shut").AddState("Open", {.Length = 0.4f, .Pose = [&lid](float t) { ... }});
///     animator.OnTrigger("open", "Open").OnEnd("Open", "Shut");
class Animator final : public Component {
    // What every late update reads comes first, next to what the scene reads of each component: a settled animator
    // whose clip has ended reads nothing else.
    float _fadeLeft = 0; ///< Seconds.
    bool _hasEnded = false;
    /// No transition was due when last tried, and none of the parameters, the state or its end has changed since.
    bool _isSettled = false;

public:
    static constexpr AnimatorId AnyState{};

    float Speed = 1;
    float FadeTime = 0.1f;     ///< Seconds over which the driven transforms blend into a new state.
    bool UsesRealTime = false; ///< Runs on through the pause.
    bool KeepsState = false;   ///< Survives deactivation as it is.

    /// Takes the transform's present local pose as its rest pose, so that clips need only describe their offsets.
    Animator& Drive(Transform& target);
    Animator& AddState(AnimatorId name, Clip clip = {});
    // Transitions are tried in the order they were added, and one is taken in a frame.
    /// Uses the trigger up, and restarts `to` when it is already there.
    Animator& OnTrigger(AnimatorId trigger, AnimatorId to, AnimatorId from = AnyState);
    Animator& OnBool(AnimatorId parameter, bool value, AnimatorId to, AnimatorId from = AnyState);
    Animator& OnEnd(AnimatorId from, AnimatorId to);

    // A parameter needs no declaration: it is false or 0 until it is set, and harmless when nothing reads it.
    void SetFloat(AnimatorId parameter, float value);
    float GetFloat(AnimatorId parameter) const;
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    void SetTrigger(AnimatorId trigger) { SetBool(trigger, true); }
    void ResetTrigger(AnimatorId trigger) { SetBool(trigger, false); }

    /// Jumps into a state without blending. Throws when there is none of that name.
    void Play(AnimatorId state, float progress = 0);
    AnimatorId CurrentState() const;
    bool IsInState(AnimatorId state) const { return CurrentState() == state; }

private:
    struct State {
        AnimatorId Name;
        Clip Motion;
    };
    struct Transition {
        enum class Kind { Trigger, True, False, End } Condition;
        AnimatorId Parameter, From, To;
    };
    struct LocalPose {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };
    struct Driven {
        Ref<Transform> Target;
        LocalPose Rest, FadeFrom;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    bool TakeTransition();
    void Enter(AnimatorId state, float progress, float fadeTime);
    void Advance(float seconds);
    void ApplyPose();

    std::deque<State> _states;
    std::vector<Transition> _transitions;
    std::vector<std::pair<AnimatorId, float>> _parameters;
    std::vector<Driven> _driven;
    std::size_t _current = 0;
    std::size_t _nextCue = 0;
    std::uint32_t _entries = 0; ///< Counts state changes, to notice those made by an event.
    float _progress = 0;
};

} // namespace QuorvexGames::Engine
