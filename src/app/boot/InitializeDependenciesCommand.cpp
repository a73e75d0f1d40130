#include "app/boot/InitializeDependenciesCommand.h"

#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "engine/base/Log.h"

namespace QuorvexGames::Valdrune::Loading {

std::shared_ptr<InitializeDependenciesCommand> InitializeDependenciesCommand::RunOnStart() {
    return std::make_shared<InitializeDependenciesCommand>();
}

InitializeDependenciesCommand::InitializeDependenciesCommand() {
    Log::Info("Constructor");
}

InitializeDependenciesCommand::~InitializeDependenciesCommand() = default;

Task<bool> InitializeDependenciesCommand::ExecuteCommandsAsync(CancellationToken token) {
    auto builder = std::make_unique<DependancyBuilder>();
    Add(std::make_shared<SimpleCommand>([&] { Build(*builder); }));
    if (!co_await SequencedCommands::ExecuteCommandsAsync(token))
        co_return false;
    Dependencies = std::move(builder);
    co_return true;
}

void InitializeDependenciesCommand::Build(DependancyBuilder& builder) {
    builder.Register(&ConfigManager::Instance());
    builder.Register(&DataManager::Instance());
}

} // namespace QuorvexGames::Valdrune::Loading
