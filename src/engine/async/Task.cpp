/*
 * Makes the waits that coroutines suspend on, and tasks built from them. The functions only fill
 * in a Wait; the scheduler asks its condition in the right phase and resumes the job, and
 * await_resume then returns or throws inside the waiting coroutine. WhenAll runs its tasks as
 * separate jobs that report through a shared tally.
 */
#include "engine/async/Task.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Object.h"
#include "engine/base/Time.h"

namespace QuorvexGames::Engine {

namespace {

/// Frame times are rounded, so sixty sixtieths may fall just short of a second.
constexpr double ClockTolerance = 1e-5;

Wait WaitOnClock(double (*clock)(), float seconds, CancellationToken token) {
    // The end is fixed when the wait is made, not when it is awaited: one second asked for at
    // clock 10 ends at 10.99999.
    const double end = clock() + seconds - ClockTolerance;
    return {.Token = std::move(token), .IsOver = [clock, end] { return clock() >= end; }};
}

struct Tally {
    std::size_t Pending;
    std::exception_ptr Error;
};

Task<> Count(Task<> task, std::shared_ptr<Tally> tally) {
    try {
        co_await task;
    } catch (...) {
        // Only the first failure is kept, and it goes no further here: WhenAll rethrows it to
        // whoever awaits.
        if (!tally->Error)
            tally->Error = std::current_exception();
    }
    --tally->Pending;
}

} // namespace

bool TaskHandle::IsRunning() const {
    const auto job = _job.lock();
    return job && !job->IsStopped;
}

void TaskHandle::Stop() const {
    if (const auto job = _job.lock())
        Scheduler::Stop(*job);
}

void Wait::await_resume() const {
    if (Error)
        std::rethrow_exception(Error);
    Token.ThrowIfCancelled();
}

Wait NextFrame(CancellationToken token) {
    return {.Token = std::move(token)};
}

Wait Frames(int count, CancellationToken token) {
    // Frames(2) made in frame 10 is over from frame 12 on. A negative count becomes 0, which is
    // over when first asked.
    return WaitUntil([end = Time::Frame() + std::max(count, 0)] { return Time::Frame() >= end; }, std::move(token));
}

Wait Delay(float seconds, CancellationToken token) {
    return WaitOnClock(Time::Now, seconds, std::move(token));
}

Wait DelayRealTime(float seconds, CancellationToken token) {
    return WaitOnClock(Time::RealNow, seconds, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {.Token = std::move(token), .IsOver = std::move(condition), .MayBeOverAtOnce = true};
}

Wait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return {
        .Token = std::move(token), .IsOver = std::move(condition), .IsOverWhenFalse = true, .MayBeOverAtOnce = true};
}

Wait WaitWhile(std::function<bool()> condition, std::vector<Signal*> wakers, CancellationToken token) {
    Wait wait = WaitWhile(std::move(condition), std::move(token));
    wait.Wakers = std::move(wakers);
    return wait;
}

Wait NextPhysicsStep(CancellationToken token) {
    // A wait that names its phase is not held back to a later frame, so it can end in the frame in
    // which it began.
    return {.Token = std::move(token), .Phase = ResumePhase::PhysicsStep};
}

Wait LatePhase(CancellationToken token) {
    return {.Token = std::move(token), .Phase = ResumePhase::Late};
}

Wait EndOfFrame(CancellationToken token) {
    return {.Token = std::move(token), .Phase = ResumePhase::EndOfFrame};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    const auto tally = std::make_shared<Tally>(Tally{tasks.size()});
    Object children; // They end with this frame, however it ends.
    for (Task<>& task : tasks)
        children.Run(Count(std::move(task), tally));
    // Tasks that never had to wait have ended by now, and an empty list leaves nothing pending, so
    // this may not suspend at all.
    co_await WaitUntil([&] { return tally->Pending == 0 || tally->Error; });
    if (tally->Error)
        std::rethrow_exception(tally->Error);
}

Task<> After(Wait wait, std::function<void()> action) {
    // Throws when cancelled, and the action is then skipped.
    co_await wait;
    if (action)
        action();
}

} // namespace QuorvexGames::Engine
