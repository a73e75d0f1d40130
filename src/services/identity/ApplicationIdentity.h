#pragma once

#include "core/async/OperationResult.h"
#include "engine/base/Event.h"

#include <chrono>

namespace QuorvexGames::Common::Identity {

using IdResult = OperationResult<std::string>;

struct Options {
    std::chrono::milliseconds Timeout = std::chrono::seconds(5); ///< Of each attempt.
    CancellationToken Token;
    std::chrono::milliseconds RetryInterval = std::chrono::seconds(5);
    int RetryAttempts = 1; ///< After the first.
};

class IApplicationIdentity {
public:
    virtual ~IApplicationIdentity() = default;

    virtual Task<IdResult> RequestAsync(CancellationToken token, std::chrono::milliseconds timeout) = 0;
};

/// Asks the platform's provider once.
class AndroidIdentity final : public IApplicationIdentity, public Object {
public:
    Task<IdResult> RequestAsync(CancellationToken token, std::chrono::milliseconds timeout) override;

private:
    IdResult _result;
};

/// Keeps to one request at a time, and turns whatever that throws into a failed result.
class PlatformIdentity final : public IApplicationIdentity {
public:
    Task<IdResult> RequestAsync(CancellationToken token, std::chrono::milliseconds timeout) override;

private:
    AndroidIdentity _identity;
    CancellationSource _source;
};

/// Fetches the id by which the outside services know this installation, with a time-out and retries.
class ApplicationIdentity {
public:
    static constexpr std::string_view Version = "1.5.1";

    /// At the end of every request, failed or not.
    Event<const IdResult&> Completed;

    static void PrintVersion();
    static void Log(std::string_view message);

    Task<IdResult> RequestAsync(Options options = {});

private:
    Task<IdResult> Retrieve(Options options);

    PlatformIdentity _identity;
};

} // namespace QuorvexGames::Common::Identity
