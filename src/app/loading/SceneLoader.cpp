/*
 * Runs the whole loading sequence as one coroutine, started on the first frame. It waits for the
 * consent flow to report back, then loads the scene and runs the boot command side by side,
 * passing their joint progress to the loading screen. The new scene may activate only when both
 * have ended.
 */
#include "app/loading/SceneLoader.h"

#include "app/boot/InitializeDependenciesCommand.h"
#include "app/loading/LoadingScreen.h"
#include "engine/scene/Scene.h"
#include "services/consent/UserConsentManager.h"

namespace QuorvexGames::Valdrune::Loading {

namespace {

Task<> UntilReady(std::shared_ptr<SceneLoad> load) {
    // The coroutine holds its own share of the load, which keeps the lambda's reference valid
    // across the wait.
    co_await WaitWhile([&] { return load->Progress < 0.9f; });
}

} // namespace

void SceneLoader::OnFirstFrame() {
    _loadingScreen->SetProgess(0);
    Run(LoadAsync());
}

void SceneLoader::Report(float value) {
    if (_loadingScreen)
        _loadingScreen->UpdateProgress(value);
}

Task<> SceneLoader::LoadAsync() {
    // The flow also tells the ad and analytics services what the player has answered.
    const auto hasAnswered = std::make_shared<bool>(false);
    // Callback and coroutine share the flag, so it lives as long as either needs it.
    Common::Consent::UserConsentManager::Instance().StartFlow([hasAnswered] { *hasAnswered = true; });
    co_await WaitUntil([hasAnswered] { return *hasAnswered; });

    const auto load = Scene::Instance().LoadAsync(_sceneId);
    // Held back before anything is awaited, or the scene could take over while the boot command is
    // still running.
    load->AllowActivation = false;

    ConcurentCommands commands;
    commands.Add(std::make_shared<SimpleCommand>(UntilReady(load)));
    commands.Add(InitializeDependenciesCommand::Instance().shared_from_this());
    co_await CommandExtensions::ExecuteAsync(commands, [this](float value) { Report(value); });

    load->AllowActivation = true; // This object goes with the loading scene.
}

} // namespace QuorvexGames::Valdrune::Loading
