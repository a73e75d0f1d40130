#include "engine/async/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"

namespace QuorvexGames::Engine {

void Scheduler::Start(const std::shared_ptr<Job>& job) {
    job->Waiter = job->Root->_frame;
    Execute(job);
}

void Scheduler::Execute(const std::shared_ptr<Job>& job) {
    const std::shared_ptr<Job>* const outer = std::exchange(_current, &job);
    job->IsExecuting = true;
    job->Waiter.resume();
    job->IsExecuting = false;
    _current = outer;

    if (job->Root->_frame.done()) {
        if (const auto error = job->Root->_promise->Error)
            Guarded([&] { std::rethrow_exception(error); });
        Stop(*job);
    } else if (job->IsStopped) {
        Stop(*job);
    } else {
        const auto usual = job->Kind == JobKind::Task ? ResumePhase::Continuations : ResumePhase::Routines;
        _waiting[int(job->Awaited->Phase.value_or(usual))].push_back(job);
    }
}

bool Scheduler::IsDue(Job& job) const {
    if (job.IsAsleep) // Nothing that its condition reads has changed, and its token cannot cancel.
        return false;
    Wait& wait = *job.Awaited;
    if (wait.Token.IsCancelled())
        return true;
    if (!wait.Phase && job.WaitFrame == Time::Frame())
        return false;
    if (!wait.IsOver)
        return true;
    try {
        job.IsAsleep = !wait.Wakers.empty() && !wait.Token.CanBeCancelled(); // A signal raised while asking wakes it.
        const bool over = wait.Asks();
        if (over)
            job.IsAsleep = false;
        return over;
    } catch (...) {
        job.IsAsleep = false;
        wait.Error = std::current_exception();
        return true;
    }
}

void Scheduler::Resume(ResumePhase phase) {
    PROFILE_SCOPE("Scheduler.Resume");
    // Jobs that begin to wait during the pass join the end of the list and are left for the next one.
    auto& waiting = _waiting[int(phase)];
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
        Job& job = *waiting[i];
        if (job.IsStopped)
            continue;
        job.IsExecuting = true; // The condition is game code too.
        const bool due = IsDue(job);
        job.IsExecuting = false;
        if (job.IsStopped)
            Stop(job);
        else if (due)
            Execute(std::exchange(waiting[i], nullptr));
    }
    std::erase_if(waiting, [](const auto& job) { return !job || job->IsStopped; });
}

void Scheduler::Stop(Job& job) {
    job.IsStopped = true;
    if (job.IsExecuting || !job.Root)
        return;
    const TaskBase root = std::move(*job.Root); // Unwinds at the end of this scope, when the job already looks ended.
    job.Root.reset();
}

void Scheduler::StopAll() {
    for (auto& waiting : _waiting)
        for (const auto& job : std::exchange(waiting, {}))
            Stop(*job);
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    const std::shared_ptr<Job>& current = *Scheduler::Instance()._current;
    Job& job = *current;
    job.Waiter = waiter;
    job.Awaited = this;
    job.WaitFrame = Time::Frame();
    ++job.Waits;
    // Its condition was just asked when it may be over at once.
    job.IsAsleep = MayBeOverAtOnce && !Wakers.empty() && !Token.CanBeCancelled();
    for (Signal* waker : Wakers)
        waker->Listen(current);
}

namespace {
bool HasMovedOn(const std::shared_ptr<Job>& job, std::uint32_t wait) {
    return !job || !job->Root || job->Waits != wait;
}
} // namespace

void Signal::Listen(const std::shared_ptr<Job>& job) {
    std::erase_if(_listeners,
                  [](const Listener& listener) { return HasMovedOn(listener.Waiting.lock(), listener.Wait); });
    _listeners.push_back({job, job->Waits});
}

void Signal::Raise() {
    std::erase_if(_listeners, [](const Listener& listener) {
        const auto job = listener.Waiting.lock();
        if (HasMovedOn(job, listener.Wait))
            return true;
        job->IsAsleep = false;
        return false;
    });
}

} // namespace QuorvexGames::Engine
