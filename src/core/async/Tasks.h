#pragma once

#include "engine/async/Task.h"
#include "engine/base/Time.h"

namespace QuorvexGames::Common {

/// A deadline on the wall clock, which also nears while the game is paused. A clock set back moves it back too, so
/// that it never lies further ahead than its duration.
class Timer {
public:
    explicit Timer(WallTime::duration duration) { Initialize(duration); }

    void Initialize(WallTime::duration duration) {
        _duration = duration;
        _threshold = Time::WallNow() + duration;
    }
    bool IsWorking() {
        const WallTime now = Time::WallNow();
        _threshold = std::min(_threshold, now + _duration);
        return now < _threshold;
    }

private:
    WallTime::duration _duration{};
    WallTime _threshold;
};

namespace Tasks {

struct WaitOutcome {
    bool IsTimeout = false;
    bool IsCancelled = false;

    bool operator==(const WaitOutcome&) const = default;
};

/// Waits while `condition` holds, at most for `timeout`. It answers a cancellation instead of throwing it.
inline Task<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> condition, WallTime::duration timeout,
                                            CancellationToken token = {}) {
    if (token.IsCancelled())
        co_return {.IsCancelled = true};
    for (Timer timer(timeout); timer.IsWorking(); co_await NextFrame())
        if (token.IsCancelled() || !condition())
            co_return {.IsCancelled = token.IsCancelled()};
    co_return {.IsTimeout = true, .IsCancelled = token.IsCancelled()};
}

} // namespace Tasks

} // namespace QuorvexGames::Common
