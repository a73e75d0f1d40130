/*
 * Counts the match time down by frame and passes it to the battle screen.
 */
#include "match/modes/MatchClock.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Time.h"
#include "match/hud/GameplayWindow.h"
#include "match/modes/ConfigGameModes.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

bool MatchClock::Tick() {
    TimeLeft -= Time::Delta();
    GameplayWindow::Current().UpdateMatchTime(TimeLeft);
    // With a countdown of 5, the first frame at or below 5 seconds shows it and empties
    // _countdown, so later frames go straight to the final check.
    if (_countdown && TimeLeft <= *_countdown) {
        UIManager::Instance().Countdown(*std::exchange(_countdown, {}),
                                        Localize(ConfigGameModes::Instance().MatchEndLocKey), MatchCountDownType::End);
        return false;
    }
    return TimeLeft <= 0;
}

} // namespace QuorvexGames::Valdrune
