#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune::Loading {

class LoadingScreen;

/// Leads from the loading scene to the main one: consent first, then the scene and the boot command together.
class SceneLoader final : public Component {
public:
    SceneLoader(int sceneId, Ref<LoadingScreen> loadingScreen) : _sceneId(sceneId), _loadingScreen(loadingScreen) {}

    void Report(float value);

private:
    void OnFirstFrame() override;
    Task<> LoadAsync();

    int _sceneId;
    Ref<LoadingScreen> _loadingScreen;
};

} // namespace QuorvexGames::Valdrune::Loading
