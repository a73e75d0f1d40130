/*
 * Pairs the window's pause with a single unpause. Showing sets `_isPausing`, and whichever comes
 * first, Stay or the hiding, takes the flag and sends the event.
 */
#include "match/hud/ConfirmHomeWindow.h"

#include "core/bus/EventManager.h"

namespace QuorvexGames::Valdrune {

void ConfirmHomeWindow::Ask() {
    EventManager::Instance().Event(Message::Pause, WindowType::ConfirmHome);
}

void ConfirmHomeWindow::OnVisibilityChanged(bool isVisible) {
    // Whatever hides it, such as `Home`, ends its pause too.
    if (!isVisible && std::exchange(_isPausing, false))
        EventManager::Instance().Event(Message::Unpause, Type);
    _isPausing = isVisible;
    Window::OnVisibilityChanged(isVisible);
}

void ConfirmHomeWindow::Stay() {
    // Cleared before the event goes out, so a hide that follows from it sends no second one.
    if (std::exchange(_isPausing, false))
        EventManager::Instance().Event(Message::Unpause, Type);
}

void ConfirmHomeWindow::Leave() {
    Stay();
    EventManager::Instance().Event(Message::GameRestart);
}

} // namespace QuorvexGames::Valdrune
