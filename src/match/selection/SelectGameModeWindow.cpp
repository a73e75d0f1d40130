/*
 * Connects the cards to the rest of the game: level data goes into each panel on the first frame,
 * and an arena started on a card goes to GameManager. Closing the window sends the Home message.
 */
#include "match/selection/SelectGameModeWindow.h"

#include "core/bus/EventManager.h"
#include "engine/canvas/Canvases.h"
#include "match/GameManager.h"
#include "match/arenas/LevelManager.h"
#include "match/selection/GameModePanel.h"

namespace QuorvexGames::Valdrune {

void SelectGameModeWindow::OnFirstFrame() {
    for (const Ref<GameModePanel>& panel : _panels) {
        panel->Setup(LevelManager::Instance().GetData(panel->Mode));
        panel->Started.Subscribe(this, [](GameMode mode, const Template<Arena>& arena) {
            GameManager::Instance().SetGameMode(mode, arena);
        });
    }
    // The previews of the arenas take a while to render.
    Canvases::Instance().PaintAhead(GetObject());
}

void SelectGameModeWindow::OnVisibilityChanged(bool isVisible) {
    // Brings the cards up to date at each showing. A panel that has not been through Setup yet has
    // no data, and its Refresh returns at once.
    if (isVisible)
        for (const Ref<GameModePanel>& panel : _panels)
            panel->Refresh();
    Window::OnVisibilityChanged(isVisible);
}

void SelectGameModeWindow::OnClosed() {
    EventManager::Instance().Event(Message::Home);
    Window::OnClosed();
}

} // namespace QuorvexGames::Valdrune
