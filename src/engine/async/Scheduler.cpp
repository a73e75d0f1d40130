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
    Job* const outer = std::exchange(_current, job.get());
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
    Wait& wait = *job.Awaited;
    if (wait.Token.IsCancelled())
        return true;
    if (!wait.Phase && job.WaitFrame == Time::Frame())
        return false;
    try {
        return !wait.IsOver || wait.IsOver();
    } catch (...) {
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
    Job& job = *Scheduler::Instance()._current;
    job.Waiter = waiter;
    job.Awaited = this;
    job.WaitFrame = Time::Frame();
}

} // namespace QuorvexGames::Engine
