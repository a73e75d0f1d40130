#pragma once

#include "engine/async/Cancellation.h"

#include <coroutine>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace QuorvexGames::Engine {

struct Job;

/// Tasks resume before a frame's updates. Routines resume after them, and end when their host is deactivated.
enum class JobKind { Task, Routine };

/// Names a started task or routine. Dropping it leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Job> job) : _job(std::move(job)) {}

    bool IsRunning() const;
    /// Ends the task where it waits; one that stops itself runs on to its next wait. Harmless when it has ended.
    void Stop() const;

private:
    friend class Object;
    std::weak_ptr<Job> _job;
};

namespace Detail {

struct PromiseBase {
    struct ReturnToCaller {
        std::coroutine_handle<> Caller;

        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return Caller; }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {Caller}; }
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;
};

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object() { return Task<T>(*this); }
    void return_value(T value) { Result.emplace(std::move(value)); }

    std::optional<T> Result;
};

template <>
struct Promise<void> : PromiseBase {
    Task<> get_return_object();
    void return_void() {}
};

} // namespace Detail

/// Owns a coroutine, whatever its result.
class TaskBase {
public:
    TaskBase(TaskBase&& other) noexcept : _frame(std::exchange(other._frame, {})), _promise(other._promise) {}
    ~TaskBase() {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        _promise->Caller = caller;
        return _frame;
    }

protected:
    friend class Scheduler;

    TaskBase(std::coroutine_handle<> frame, Detail::PromiseBase& promise) : _frame(frame), _promise(&promise) {}

    std::coroutine_handle<> _frame;
    Detail::PromiseBase* _promise;
};

/// The result of a coroutine. It starts when it is awaited or given to `Object::Run`, and runs at once up to its first
/// wait. Pass its parameters by value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Task : public TaskBase {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(promise_type& promise)
        : TaskBase(std::coroutine_handle<promise_type>::from_promise(promise), promise) {}

    T await_resume() {
        if (_promise->Error)
            std::rethrow_exception(_promise->Error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*static_cast<promise_type*>(_promise)->Result);
    }
};

inline Task<> Detail::Promise<void>::get_return_object() {
    return Task<>(*this);
}

/// The points of a frame at which waiting tasks resume, in their order.
enum class ResumePhase { PhysicsStep, Continuations, Routines, Late, EndOfFrame };

/// Wakes the jobs whose waits name it, so that they ask their condition again. Whatever owns one raises it whenever
/// something that such a condition reads may have changed; it raises itself when it goes away.
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Raise(); }

    void Raise();

private:
    friend struct Wait;

    struct Listener {
        std::weak_ptr<Job> Waiting;
        std::uint32_t Wait; ///< Which of its waits; the job has moved on when it differs.
    };

    void Listen(const std::shared_ptr<Job>& job);
    std::vector<Listener> _listeners;
};

/// Something to `co_await`; made by the functions below. A cancelled token ends it with `OperationCancelled`.
struct [[nodiscard]] Wait {
    CancellationToken Token;
    std::optional<ResumePhase> Phase; ///< None: the usual phase of the waiting job, in a later frame.
    std::function<bool()> IsOver;     ///< Asked each time the phase comes round. None: at the first time.
    bool IsOverWhenFalse = false;     ///< `IsOver` tells what to wait while.
    bool MayBeOverAtOnce = false;
    /// None: `IsOver` is asked each time. Otherwise only after one of them was raised, unless the token can cancel.
    std::vector<Signal*> Wakers;
    std::exception_ptr Error; ///< What `IsOver` threw, on its way to the waiting task.

    bool await_ready() const { return Token.IsCancelled() || (MayBeOverAtOnce && Asks()); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const;

    bool Asks() const { return IsOver() != IsOverWhenFalse; }
};

Wait NextFrame(CancellationToken token = {});
/// Does not wait when `count` is 0 or less.
Wait Frames(int count, CancellationToken token = {});
/// Seconds of game time, and a frame at least.
Wait Delay(float seconds, CancellationToken token = {});
/// Seconds of real time, and a frame at least.
Wait DelayRealTime(float seconds, CancellationToken token = {});
/// Asks at once, and then once a frame.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {});
/// The same, but asked again only when one of `wakers` was raised: they must be raised whenever it may change.
Wait WaitWhile(std::function<bool()> condition, std::vector<Signal*> wakers, CancellationToken token = {});
/// The end of the next physics step; the next late phase; the next end of a frame, after drawing.
Wait NextPhysicsStep(CancellationToken token = {});
Wait LatePhase(CancellationToken token = {});
Wait EndOfFrame(CancellationToken token = {});

/// Starts the tasks in order and ends when all have. The first exception of any is thrown at once, ending the rest.
Task<> WhenAll(std::vector<Task<>> tasks);

namespace Detail {
template <class T>
Task<> Store(Task<T> task, std::optional<T>* result) {
    result->emplace(co_await task);
}
} // namespace Detail

/// The same, with the results in the tasks' order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<std::optional<T>> slots(tasks.size());
    std::vector<Task<>> stores;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        stores.push_back(Detail::Store(std::move(tasks[i]), &slots[i]));
    co_await WhenAll(std::move(stores));
    std::vector<T> results;
    for (auto& slot : slots)
        results.push_back(std::move(*slot));
    co_return results;
}

/// Calls `action` after `wait`: `Run(After(Delay(2, match), [this] { Respawn(); }))`.
Task<> After(Wait wait, std::function<void()> action);

} // namespace QuorvexGames::Engine
