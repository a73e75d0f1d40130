#pragma once

#include "engine/async/Task.h"
#include "engine/base/Single.h"

#include <array>

namespace QuorvexGames::Engine {

/// A started task, with the chain of tasks that it awaits.
struct Job {
    Job(TaskBase root, JobKind kind) : Root(std::move(root)), Kind(kind) {}

    std::optional<TaskBase> Root; ///< Empty once it has ended.
    JobKind Kind;
    std::coroutine_handle<> Waiter; ///< The innermost coroutine, which is the one to resume.
    Wait* Awaited = nullptr;        ///< Lives in the waiter's frame.
    std::uint64_t WaitFrame = 0;
    std::uint32_t Waits = 0;  ///< Counts its waits, which tells a signal's listeners that moved on.
    bool IsAsleep = false;    ///< Its wakers were not raised since its condition was last asked.
    bool IsExecuting = false; ///< Its frames are on the stack and cannot be destroyed yet.
    bool IsStopped = false;
};

/// Resumes waiting jobs, each in its phase and in the order they began to wait.
class Scheduler final : public Single<Scheduler> {
public:
    ~Scheduler() { StopAll(); }

    void Start(const std::shared_ptr<Job>& job);
    void Resume(ResumePhase phase);
    void StopAll();
    static void Stop(Job& job);

private:
    friend struct Wait;
    friend class Signal;

    bool IsDue(Job& job) const;
    void Execute(const std::shared_ptr<Job>& job);

    std::array<std::vector<std::shared_ptr<Job>>, 5> _waiting; ///< By phase.
    const std::shared_ptr<Job>* _current = nullptr;
};

} // namespace QuorvexGames::Engine
