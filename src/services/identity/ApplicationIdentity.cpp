/*
 * Requests the application's identity from the platform and reports every outcome of a request as
 * an `IdResult`. `AndroidIdentity` turns the platform's callbacks into a result by waiting on a
 * field, and `PlatformIdentity` adds a cancellation source of its own and turns standard
 * exceptions into failures. `ApplicationIdentity` retries failed requests and raises `Completed`
 * with the final result.
 */
#include "services/identity/ApplicationIdentity.h"

#include "core/async/Tasks.h"
#include "core/util/ScopeExit.h"
#include "engine/base/Log.h"
#include "platform/OutsideServices.h"
#include "platform/device/Device.h"

#include <fmt/chrono.h>

namespace QuorvexGames::Common::Identity {
namespace {

constexpr std::string_view LogPrefix = "[ApplicationIdentity]: ";

IdResult Failure(std::string message) {
    return {"", false, std::move(message)};
}

/// Runs until it is stopped, or until it has passed on a cancellation.
Task<> Link(CancellationToken from, CancellationSource* to) {
    while (!from.IsCancelled())
        co_await NextFrame();
    to->Cancel();
}

} // namespace

Task<IdResult> AndroidIdentity::RequestAsync(CancellationToken token, std::chrono::milliseconds timeout) {
    // A result left from an earlier request would end the wait below at once.
    _result = {};
    // The platform may answer after this object is gone, so the callback checks its reference
    // first.
    const auto answer = [self = Ref(this)](IdResult result) {
        if (self)
            self->_result = std::move(result);
    };
    Platform::Outside().Identity.GetAppId(
        [answer](const std::string& id) { answer({id, true}); },
        [answer](const std::string& message) { answer(Failure(message.empty() ? "Null" : message)); });

    const Tasks::WaitOutcome outcome = co_await Tasks::WaitWhileOrTimeout(
        [this] { return _result.Result.empty() && _result.Message.empty(); }, timeout, token);
    // Whole seconds, rounded down: 2500 ms reads "Timeout (00:00:02s)".
    if (outcome.IsTimeout)
        co_return Failure(fmt::format("Timeout ({:%T}s)", std::chrono::floor<std::chrono::seconds>(timeout)));
    co_return outcome.IsCancelled ? Failure("Operation cancelled") : _result;
}

Task<IdResult> PlatformIdentity::RequestAsync(CancellationToken token, std::chrono::milliseconds timeout) {
    const CancellationToken own = _source.Renew();
    // Passes the caller's cancellation on to the own source. Stopped on every way out, or it would
    // go on checking each frame after the request has ended.
    const ScopeExit unlink([link = _identity.Run(Link(token, &_source))] { link.Stop(); });
    try {
        co_return co_await _identity.RequestAsync(own, timeout);
    } catch (const OperationCancelled&) {
        co_return Failure("OperationCanceledException");
    } catch (const std::exception& error) {
        co_return Failure(fmt::format("Unexpected exception: {}", error.what()));
    }
}

void ApplicationIdentity::PrintVersion() {
    Log(fmt::format("v.{}", Version));
}

void ApplicationIdentity::Log(std::string_view message) {
    Engine::Log::Info("{}{}", LogPrefix, message);
}

Task<IdResult> ApplicationIdentity::RequestAsync(Options options) {
    const IdResult result = co_await Retrieve(options);
    // Raised for failures too, and before the caller gets the result.
    Completed.Raise(result);
    co_return result;
}

Task<IdResult> ApplicationIdentity::Retrieve(Options options) {
    // The retries come on top of the first attempt: 2 make three attempts, and 0 or less makes
    // one.
    const int attempts = std::max(options.RetryAttempts, 0) + 1;
    std::string failures;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const IdResult result = co_await _identity.RequestAsync(options.Token, options.Timeout);
        if (result.IsSuccess)
            co_return result;
        failures += fmt::format("\n({}) {}\n", attempt, result.Message);
        // No wait after the last attempt, as nothing follows it.
        if (attempt < attempts)
            co_await DelayRealTime(std::chrono::duration<float>(options.RetryInterval).count());
    }
    const std::string message =
        fmt::format("Failed to request application identity after {} attempts:\n{}", attempts, failures);
    // `Log` adds the prefix itself, so only the returned message has it put in front.
    Log(message);
    co_return Failure(std::string(LogPrefix) + message);
}

} // namespace QuorvexGames::Common::Identity
