#pragma once

#include "core/commands/Command.h"

namespace QuorvexGames::Valdrune::Loading {

/// Runs its children once and remembers success. After a failure the next execution runs them all again.
class CommandsCollection : public ICommand {
public:
    void Add(std::shared_ptr<ICommand> child);
    const std::vector<std::shared_ptr<ICommand>>& Children() const { return _commands; }

    /// The mean of the children's.
    float Progress() const override;
    /// A caller that finds a run under way waits for its outcome.
    Task<bool> ExecuteAsync(CancellationToken token = {}) override;

protected:
    virtual Task<bool> ExecuteCommandsAsync(CancellationToken token) = 0;

private:
    enum class State : std::uint8_t { Ready, Running, Failed, Finished };

    std::vector<std::shared_ptr<ICommand>> _commands;
    State _state = State::Ready;
};

/// One after the other, until one fails.
class SequencedCommands : public CommandsCollection {
protected:
    Task<bool> ExecuteCommandsAsync(CancellationToken token) override;
};

/// All together; a failure does not stop the others.
class ConcurentCommands final : public CommandsCollection {
private:
    Task<bool> ExecuteCommandsAsync(CancellationToken token) override;
};

} // namespace QuorvexGames::Valdrune::Loading
