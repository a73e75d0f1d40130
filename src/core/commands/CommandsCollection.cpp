/*
 * Groups commands into one, with a shared state machine around the run and two ways of running the
 * children. `ExecuteAsync` guards the state, and the subclasses decide the order.
 */
#include "core/commands/CommandsCollection.h"

#include "core/util/ScopeExit.h"

namespace QuorvexGames::Valdrune::Loading {

void CommandsCollection::Add(std::shared_ptr<ICommand> child) {
    child->ProgressChanged.Subscribe(this, [this] { ProgressChanged.Raise(Progress()); });
    _commands.push_back(std::move(child));
}

float CommandsCollection::Progress() const {
    float sum = 0;
    for (const auto& command : _commands)
        sum += command->Progress();
    // Children at 1 and 0.5 give 0.75; an empty collection reports 0.
    return _commands.empty() ? 0 : sum / float(_commands.size());
}

Task<bool> CommandsCollection::ExecuteAsync(CancellationToken token) {
    const Ref self(this);
    if (_state == State::Running) {
        co_await WaitWhile([self] { return self->_state == State::Running; });
    } else if (_state != State::Finished) {
        _state = State::Running;
        bool succeeded = false;
        // Settles the state even when a child throws, which counts as a failure; otherwise waiting
        // callers would be stuck on `Running`.
        const ScopeExit settle([&] {
            if (self)
                _state = succeeded ? State::Finished : State::Failed;
        });
        succeeded = co_await ExecuteCommandsAsync(token);
    }
    co_return _state == State::Finished;
}

Task<bool> SequencedCommands::ExecuteCommandsAsync(CancellationToken token) {
    // A retry starts from the first child again, including those that succeeded before.
    for (std::size_t i = 0; i < Children().size(); ++i)
        if (!co_await Children()[i]->ExecuteAsync(token))
            co_return false;
    co_return true;
}

Task<bool> ConcurentCommands::ExecuteCommandsAsync(CancellationToken token) {
    std::vector<Task<bool>> runs;
    for (const auto& command : Children())
        runs.push_back(command->ExecuteAsync(token));
    // Answers are counted once all are in, so an empty collection succeeds.
    const std::vector<bool> answers = co_await WhenAll(std::move(runs));
    co_return std::ranges::count(answers, false) == 0;
}

} // namespace QuorvexGames::Valdrune::Loading
