#include "app/loading/LoadingScreen.h"

#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune::Loading {

LoadingScreen& LoadingScreen::Build(GameObject& root) {
    auto& screen = root.AddComponent<LoadingScreen>();
    screen._fillSpeed = 12; // Loading takes a few frames, and the bar should be seen to finish.
    Ui::Backdrop(root, Theme::Plain);
    Ui::Rays(root, 1300, Theme::Ad).CenterAt(Anchor::Center, 0, -40);
    Ui::Icon(root, "robot", 400).CenterAt(Anchor::Center, -250, -10).Turned(10);
    Ui::Icon(root, "robot_foe", 400).CenterAt(Anchor::Center, 250, -10).Turned(-10);
    Ui::Icon(root, "bolt", 300).CenterAt(Anchor::Center, 0, -60);
    Ui::Heading(root, "loading.title", 180).Size(1016, 220).At(Anchor::Center, 0, 520).Colored(Theme::Main);
    Ui::Heading(root, "loading.motto").Width(900).At(Anchor::Center, 0, 380);

    // Low enough to peek out from under no popup of the consent flow.
    const auto bar = Ui::Bar(root, Theme::Main).Size(820, 72).At(Anchor::Bottom, 0, 140);
    screen._progressBar = bar;
    screen._progessText = Ui::Text(bar, {}, Theme::Tag).Named("Progress");
    return screen;
}

} // namespace QuorvexGames::Valdrune::Loading
