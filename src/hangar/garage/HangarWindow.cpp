/*
 * Sends the home message when the home button is clicked, and passes settings on to the panel that
 * offers a skin for a reward.
 */
#include "hangar/garage/HangarWindow.h"

#include "core/bus/EventManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"

namespace QuorvexGames::Valdrune {

void HangarWindow::OnFirstFrame() {
    _buttonHome->Clicked.Subscribe(this, [] { EventManager::Instance().Event(Message::Home); });
}

void HangarWindow::ShowSkinsForRewardPanel(bool isShown) {
    // Alpha alone would leave an invisible panel that still catches touches, so both switch
    // together.
    _skinsForRewardPanel->Alpha = isShown ? 1 : 0;
    _skinsForRewardPanel->BlocksRaycasts = isShown;
}

void HangarWindow::SetAdCheckButtonDelay(float seconds) {
    _skinsForRewardButtonAdCheck->SetDelay(seconds);
}

} // namespace QuorvexGames::Valdrune
