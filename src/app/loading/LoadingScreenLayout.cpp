#include "app/loading/LoadingScreen.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Slider.h"

namespace QuorvexGames::Valdrune::Loading {

LoadingScreen& LoadingScreen::Build(GameObject& root) {
    auto& screen = root.AddComponent<LoadingScreen>();
    screen._fillSpeed = 8;
    screen._progressBar = screen.GetRect().CreateChild("Bar").GetObject().AddComponent<Slider>();
    screen._progressBar->SetInteractable(false);
    screen._progessText = screen.GetRect().CreateChild("Progress").GetObject().AddComponent<Label>();
    return screen;
}

} // namespace QuorvexGames::Valdrune::Loading
