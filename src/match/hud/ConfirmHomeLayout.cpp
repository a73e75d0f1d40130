/*
 * Lays out the popup that asks before a battle is left: the question, the prizes crossed out, and
 * two buttons. It only builds and wires; what the buttons do is decided in the window's Stay and
 * Leave.
 */
#include "core/bus/EventManager.h"
#include "match/hud/ConfirmHomeWindow.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

ConfirmHomeWindow& ConfirmHomeWindow::Build(GameObject& root) {
    auto& window = root.AddComponent<ConfirmHomeWindow>();
    const auto popup = Ui::Popup(root, "battle.leave.title", 780, Theme::Danger);
    UITweener::AddPop(popup.Frame.GetObject());
    // Takes 10 to 140 units from the top, which leaves 20 before the prizes' well at 160.
    Ui::Text(popup.Body, "battle.leave.question").Wrapped().Height(130).DockTop({0, 10, 0, 0});

    // What the match would have paid, given up.
    const auto prizes = Ui::Row(Ui::Well(popup.Body).Height(180).DockTop({0, 160, 0, 0}), 60).Named("Prizes");
    for (const char* icon : {"cash", "gems", "star"}) {
        const auto prize = Ui::Icon(prizes, icon, 120);
        Ui::Icon(prize, "close", 64).CenterAt(Anchor::BottomRight, -10, 14).Colored(Theme::Danger);
    }

    const auto choices = Ui::Row(popup.Body, 28).Height(150).DockBottom().Named("Choices");
    const auto leave = Ui::TextButton(choices, "battle.leave.leave", Theme::Danger).Width(300).Named("LeaveMatch");
    const auto stay = Ui::TextButton(choices, "battle.leave.stay").Width(460).Named("Stay");
    Ui::Pulse(stay.GetObject(), 0.03f);

    // All three go through Stay, so closing the popup or touching beside it ends the pause just as
    // the button does.
    for (Button* away : std::initializer_list<Button*>{&*stay, &*popup.Close, &*popup.Outside})
        away->Clicked.Subscribe(&window, &ConfirmHomeWindow::Stay);
    leave->Clicked.Subscribe(&window, &ConfirmHomeWindow::Leave);
    return window;
}

} // namespace QuorvexGames::Valdrune
