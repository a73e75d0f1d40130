/*
 * Advances game and real time once a frame, then hands out the physics steps that game time has
 * made due, until `NextPhysicsStep` answers false and `Delta` is the frame's again.
 */
#include "engine/base/Time.h"

namespace QuorvexGames::Engine {

namespace {
constexpr float LongestFrame = 1.0f / 3; ///< Seconds; a longer hitch slows the game instead of skipping it.
}

float Time::Delta() {
    const Time& time = Instance();
    return time._inPhysicsStep ? PhysicsStep : time._delta;
}

void Time::SetScale(float scale) {
    Instance()._scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float realSeconds) {
    ++_frame;
    _realDelta = realSeconds;
    _realNow += _realDelta;
    _delta = std::min(realSeconds, LongestFrame) * _scale;
    _now += _delta;
}

bool Time::NextPhysicsStep() {
    // With 0.05 seconds uncovered, two steps run and 0.01 waits for a later frame.
    _inPhysicsStep = _physicsNow + PhysicsStep <= _now;
    if (_inPhysicsStep)
        _physicsNow += PhysicsStep;
    return _inPhysicsStep;
}

} // namespace QuorvexGames::Engine
