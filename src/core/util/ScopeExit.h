#pragma once

#include <utility>

namespace QuorvexGames {

/// Calls a function on every way out of its scope. In a task that includes being destroyed at a wait.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : _function(std::move(function)) {}
    ~ScopeExit() { _function(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Function _function;
};

} // namespace QuorvexGames
