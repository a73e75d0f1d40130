#pragma once

#include "engine/base/Event.h"

namespace QuorvexGames::Common::Initialization {

enum class InitializationStatuses { NotInitialized = 0, InProgress = 1, Initialized = 2 };

/// Something that has to be started, and may fail to. Implemented by an `Object`.
class IInitializer {
public:
    Event<InitializationStatuses> StatusChanged;

    virtual ~IInitializer() = default;
    virtual InitializationStatuses CurrentStatus() const = 0;
    /// The outcome arrives through `StatusChanged`.
    virtual void Initialize() = 0;
};

namespace InitializerExtensions {

/// Starts it unless it is under way or done, and answers whether it ended initialised.
Task<bool> InitializeAsync(Ref<IInitializer> initializer);
/// Tries again on the next frame until it succeeds.
Task<> ForceInitialize(Ref<IInitializer> initializer);

} // namespace InitializerExtensions

} // namespace QuorvexGames::Common::Initialization
