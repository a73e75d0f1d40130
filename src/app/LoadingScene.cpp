#include "app/Scenes.h"

#include "app/loading/LoadingScreen.h"
#include "app/loading/SceneLoader.h"
#include "data/remote/RemoteConfigManager.h"
#include "services/identity/ApplicationIdentityWrapper.h"

namespace QuorvexGames::Valdrune {

void BuildLoadingScene(int mainScene, Platform::IRemoteValues& remoteValues) {
    GameObject::Create("RemoteConfigManager")
        .AddComponent<RemoteConfigManager>(remoteValues, Resources::Load<RemoteConfigDefaults>("RemoteConfigDefaults"));
    GameObject::Create("ApplicationIdentity").AddComponent<ApplicationIdentityWrapper>();

    auto& screen = Loading::LoadingScreen::Build(GameObject::Create("LoadingScreen"));
    GameObject::Create("SceneLoader").AddComponent<Loading::SceneLoader>(mainScene, screen);
}

} // namespace QuorvexGames::Valdrune
