#pragma once

namespace QuorvexGames::Platform {
class IRemoteValues;
}

namespace QuorvexGames::Valdrune {

/// Names the layers, and the templates that configuration files refer to. It runs before any of them is read.
void RegisterTemplates();

/// The title and the loading bar, which leads on to the scene of that index.
void BuildLoadingScene(int mainScene, Platform::IRemoteValues& remoteValues);

/// The scene managers, the cameras and the whole interface.
void BuildMainScene();
/// The main canvas, with every window and view on it.
void BuildInterface();

} // namespace QuorvexGames::Valdrune
