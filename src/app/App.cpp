#include "app/App.h"

#include "app/Scenes.h"
#include "app/boot/InitializeDependenciesCommand.h"
#include "app/boot/QualityLevelSetter.h"
#include "engine/desktop/Application.h"
#include "engine/scene/Scene.h"

namespace QuorvexGames::Valdrune {

/// What lives for the whole run outside the scene, in order of creation.
struct App::Globals {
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
    RegisterTemplates();

    Scene& scene = Scene::Instance();
    const int mainScene = scene.AddScene(BuildMainScene);
    scene.Load(scene.AddScene([mainScene] { BuildLoadingScene(mainScene); }));

    // The start-up hooks: after the first scene's creation hooks, before any first frame.
    QualityLevelSetter::SetQualityLevelOnStart(Application::SystemMemoryMegabytes());
    _globals->Boot = Loading::InitializeDependenciesCommand::RunOnStart();
}

} // namespace QuorvexGames::Valdrune
