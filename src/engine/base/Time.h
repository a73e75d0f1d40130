#pragma once

#include "engine/base/Single.h"

#include <chrono>
#include <functional>

namespace QuorvexGames::Engine {

using WallTime = std::chrono::system_clock::time_point;

/// The three clocks. Game time is scaled and stops with the pause; real time counts the frames as they pass; the wall
/// clock also runs while the game is away or closed.
class Time final : public Single<Time> {
public:
    static constexpr float PhysicsStep = 0.02f; ///< Seconds of game time in a physics step.

    /// Seconds of game time in this frame; within a physics step, the step's length.
    static float Delta();
    static float RealDelta() { return Instance()._realDelta; }
    /// Seconds from the start to this frame.
    static double Now() { return Instance()._now; }
    static double RealNow() { return Instance()._realNow; }
    static WallTime WallNow() { return Instance()._wallClock(); }
    static std::uint64_t Frame() { return Instance()._frame; }

    /// Game seconds to a real second, from the next frame on; never below 0.
    static float Scale() { return Instance()._scale; }
    static void SetScale(float scale);

private:
    friend class Runtime;

    explicit Time(std::function<WallTime()> wallClock) : _wallClock(std::move(wallClock)) {}
    void BeginFrame(float realSeconds);
    /// Enters the next physics step that is due, or leaves the last one and answers false.
    bool NextPhysicsStep();

    std::function<WallTime()> _wallClock;
    double _now = 0, _realNow = 0;
    double _physicsNow = 0; ///< Game time that the physics steps have covered.
    float _delta = 0, _realDelta = 0, _scale = 1;
    std::uint64_t _frame = 0;
    bool _inPhysicsStep = false;
};

} // namespace QuorvexGames::Engine
