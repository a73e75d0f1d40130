#include "app/App.h"

#include "app/Scenes.h"
#include "app/boot/InitializeDependenciesCommand.h"
#include "app/boot/QualityLevelSetter.h"
#include "app/boot/SaveRecords.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "engine/desktop/Application.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "platform/LocalServices.h"
#include "platform/remote/LocalRemoteValues.h"
#include "services/consent/UserConsentManager.h"
#include "services/identity/ApplicationIdentity.h"
#include "ui/outside/Overlays.h"

namespace QuorvexGames::Valdrune {

/// What lives for the whole run outside the scene, in order of creation.
struct App::Globals {
    Platform::LocalServices Outside;
    Platform::LocalRemoteValues RemoteValues;
    std::optional<ConfigManager> Config;
    std::optional<DataManager> Data;
    std::optional<Common::Consent::UserConsentManager> Consent;
    std::shared_ptr<Loading::InitializeDependenciesCommand> Boot;
};

App::App(RuntimeOptions options) : _runtime(std::move(options)), _globals(std::make_unique<Globals>()) {
    try {
        Start();
    } catch (...) {
        _runtime.Shutdown();
        throw;
    }
}

App::~App() {
    _runtime.Shutdown();
}

void App::Start() {
    Display::Instance().SetTitle("Valdrune");
    RegisterTemplates();

    Scene& scene = Scene::Instance();
    const int mainScene = scene.AddScene(BuildMainScene);
    scene.Load(scene.AddScene([this, mainScene] { BuildLoadingScene(mainScene, _globals->RemoteValues); }));

    // The start-up hooks: after the first scene's creation hooks, before any first frame.
    QualityLevelSetter::SetQualityLevelOnStart(Application::SystemMemoryMegabytes());
    Fonts::Instance().OpenAll();
    _globals->Config.emplace();
    _globals->Boot = Loading::InitializeDependenciesCommand::RunOnStart();
    RegisterSaveRecords(_globals->Data.emplace());
    Common::Identity::ApplicationIdentity::PrintVersion();
    _globals->Consent.emplace();
    Overlays::Attach(_globals->Outside);
}

} // namespace QuorvexGames::Valdrune
