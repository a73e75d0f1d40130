/*
 * Turns an initializer's status events into an awaitable answer, with a variant that retries until
 * it succeeds.
 */
#include "core/async/IInitializer.h"

namespace QuorvexGames::Common::Initialization {

Task<bool> InitializerExtensions::InitializeAsync(Ref<IInitializer> initializer) {
    using enum InitializationStatuses;
    const InitializationStatuses status = initializer->CurrentStatus();
    if (status == Initialized)
        co_return true;

    std::optional<bool> outcome;
    const Object subscriber;
    // Subscribing comes before `Initialize`, because a status raised during that call would
    // otherwise be missed and the wait would not end.
    initializer->StatusChanged.Subscribe(&subscriber, [&outcome](InitializationStatuses changed) {
        // `InProgress` is no outcome, and the first final status stands.
        if (changed != InProgress && !outcome)
            outcome = changed == Initialized;
    });
    if (status != InProgress)
        initializer->Initialize();
    co_await WaitUntil([&outcome] { return outcome.has_value(); });
    co_return *outcome;
}

Task<> InitializerExtensions::ForceInitialize(Ref<IInitializer> initializer) {
    while (!co_await InitializeAsync(initializer))
        co_await NextFrame();
}

} // namespace QuorvexGames::Common::Initialization
