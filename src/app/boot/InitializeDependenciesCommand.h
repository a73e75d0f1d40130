#pragma once

#include "core/commands/CommandsCollection.h"
#include "core/services/DependancyBuilder.h"
#include "engine/base/Single.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}

namespace QuorvexGames::Valdrune::Loading {

/// The boot command: it builds the container from which the main scene is composed.
class InitializeDependenciesCommand final : public SequencedCommands,
                                            public Single<InitializeDependenciesCommand>,
                                            public std::enable_shared_from_this<InitializeDependenciesCommand> {
public:
    std::unique_ptr<IDependancyContainer> Dependencies; ///< None until a run has succeeded.

    static std::shared_ptr<InitializeDependenciesCommand> RunOnStart();
    InitializeDependenciesCommand();
    ~InitializeDependenciesCommand() override;

private:
    Task<bool> ExecuteCommandsAsync(CancellationToken token) override;
    void Build(DependancyBuilder& builder);

    std::unique_ptr<Common::Ads::AdManager> _adManager; ///< Made once, however often the command runs.
};

} // namespace QuorvexGames::Valdrune::Loading
