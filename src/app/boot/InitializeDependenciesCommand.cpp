#include "app/boot/InitializeDependenciesCommand.h"

#include "data/DataManagerFiles.h"
#include "data/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"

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
    if (!_adManager) {
        using Common::Ads::AdsParameters;
        auto& switches = DataManager::Instance().Register<AdsParameters>(AdsParameters::SaveKey);
        _adManager = std::make_unique<Common::Ads::AdManager>(*ConfigManager::Master()._configAdSettings, switches);
    }
    builder.Register(_adManager.get());
}

} // namespace QuorvexGames::Valdrune::Loading
