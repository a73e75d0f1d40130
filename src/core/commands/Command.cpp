/*
 * Wraps a piece of work as a command. The work is recorded as a result or an exception, and each
 * execution waits for that record and does not start the work again.
 */
#include "core/commands/Command.h"

#include "engine/base/Log.h"

namespace QuorvexGames::Valdrune::Loading {

namespace {

Task<bool> Attempt(Task<> work) {
    try {
        co_await work;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
        co_return false;
    }
    co_return true;
}

} // namespace

SimpleCommand::SimpleCommand(Task<bool> work) {
    Run(Record(std::move(work)));
}

SimpleCommand::SimpleCommand(Task<> work) : SimpleCommand(Attempt(std::move(work))) {}

SimpleCommand::SimpleCommand(const Action& work) : _result(true) {
    work();
}

Task<> SimpleCommand::Record(Task<bool> work) {
    try {
        _result = co_await work;
    } catch (...) {
        _error = std::current_exception();
    }
}

Task<bool> SimpleCommand::ExecuteAsync(CancellationToken token) {
    // Tests whether a result exists, not its value, so a recorded false also ends the wait.
    co_await WaitUntil([self = Ref(this)] { return self->_result || self->_error; });
    if (_error)
        std::rethrow_exception(_error);
    // Cancelling affects this answer alone; the recorded result stays, and a later execution can
    // still succeed.
    if (!*_result || token.IsCancelled())
        co_return false;
    // Progress jumps from 0 to 1 and is announced on the first successful execution only.
    if (std::exchange(_progress, 1) < 1)
        ProgressChanged.Raise(_progress);
    co_return true;
}

Task<bool> CommandExtensions::ExecuteAsync(Ref<ICommand> command, std::function<void(float)> report,
                                           CancellationToken token) {
    const Object subscriber;
    command->ProgressChanged.Subscribe(&subscriber, std::move(report));
    co_return co_await command->ExecuteAsync(token);
}

} // namespace QuorvexGames::Valdrune::Loading
