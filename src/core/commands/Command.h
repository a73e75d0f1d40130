#pragma once

#include "engine/base/Event.h"

#include <optional>

namespace QuorvexGames::Valdrune::Loading {

/// A piece of start-up work that reports its progress.
class ICommand : public Object {
public:
    Event<float> ProgressChanged;

    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// Answers whether it succeeded.
    virtual Task<bool> ExecuteAsync(CancellationToken token = {}) = 0;
};

/// Stands for one piece of work, which starts in the constructor. Every execution answers that one outcome.
class SimpleCommand final : public ICommand {
public:
    /// What it throws goes to whoever executes the command.
    explicit SimpleCommand(Task<bool> work);
    /// What it throws is logged and counts as a failure.
    explicit SimpleCommand(Task<> work);
    /// What it throws leaves the constructor.
    explicit SimpleCommand(const Action& work);

    float Progress() const override { return _progress; }
    Task<bool> ExecuteAsync(CancellationToken token = {}) override;

private:
    Task<> Record(Task<bool> work);

    float _progress = 0;
    std::optional<bool> _result;
    std::exception_ptr _error;
};

namespace CommandExtensions {

/// Executes the command, reporting its progress for as long as that takes.
Task<bool> ExecuteAsync(Ref<ICommand> command, std::function<void(float)> report, CancellationToken token = {});

} // namespace CommandExtensions

} // namespace QuorvexGames::Valdrune::Loading
