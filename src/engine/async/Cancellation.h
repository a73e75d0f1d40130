#pragma once

#include "engine/Forward.h"

#include <exception>
#include <memory>

namespace QuorvexGames::Engine {

/// Thrown out of a wait whose token was cancelled. It unwinds the task and is never logged.
class OperationCancelled final : public std::exception {
public:
    const char* what() const noexcept override { return "the operation was cancelled"; }
};

/// Tells whether its source was cancelled. The default token never is.
class CancellationToken {
public:
    bool IsCancelled() const { return _cancelled && *_cancelled; }
    bool CanBeCancelled() const { return _cancelled != nullptr; }
    void ThrowIfCancelled() const {
        if (IsCancelled())
            throw OperationCancelled();
    }

private:
    friend class CancellationSource;
    std::shared_ptr<const bool> _cancelled;
};

/// Hands out tokens and cancels them, at the latest when it is destroyed.
class CancellationSource {
public:
    CancellationSource() = default;
    ~CancellationSource() { Cancel(); }
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    CancellationToken Token() const {
        CancellationToken token;
        token._cancelled = _cancelled;
        return token;
    }
    bool IsCancelled() const { return *_cancelled; }
    void Cancel() { *_cancelled = true; }

    /// Cancels the tokens given so far and answers a fresh one.
    CancellationToken Renew() {
        Cancel();
        _cancelled = std::make_shared<bool>(false);
        return Token();
    }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

} // namespace QuorvexGames::Engine
