#include "boosters/tutorial/BoostersTutorial.h"

#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune::Boosters {
namespace {

/// Gives the button to that step, and answers where the hand goes.
Transform& Mark(Button& button, BoostersTutorialStep step, Vec2 handOffset) {
    auto& element = button.GetObject().AddComponent<TutorialButton>();
    element.Anchor = Ui::Space(button, 0).CenterAt(Anchor::Center, handOffset.x, handOffset.y).Named("HandAnchor");
    GameObject& window = button.GetObject().GetComponentInParent<WindowBase>()->GetObject();
    window.AddComponent<BoostersTutorialElements>().Elements = {{step, element}};
    return element.Anchor->GetTransform();
}

} // namespace

BoostersTutorial& BoostersTutorial::Build(UIManager& ui, Button& shopCloseButton, Button& battleButton) {
    // At the screen's right edge the hand has to come from the left.
    Mark(shopCloseButton, BoostersTutorialStep::WindowClosed, {-16, -20}).SetLocalScale({-1, 1, 1});
    Mark(battleButton, BoostersTutorialStep::BattleStarted, {110, -50});

    const auto arrow = Ui::Group(battleButton, "TutorialArrow").Size(170, 170).CenterAt(Anchor::Top, 0, 150);
    Ui::Pulse(Ui::Icon(arrow, "arrow_down", 170).GetObject(), 0.2f);
    ui._battleTutorialArrow = arrow.GetObject().AddComponent<Canvas>();
    ui._battleTutorialArrow->SetEnabled(false);
    return ui.GetObject().AddComponent<BoostersTutorial>();
}

} // namespace QuorvexGames::Valdrune::Boosters
