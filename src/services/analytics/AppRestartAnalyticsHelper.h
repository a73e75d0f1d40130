#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// Reports, at the next start, a match that was left by closing the game.
class AppRestartAnalyticsHelper final : public Component {
public:
    /// `saveLastMatch` stores the record of the match in play, with the result "game_closed".
    AppRestartAnalyticsHelper(std::function<bool()> isGameplay, Action saveLastMatch)
        : _isGameplay(std::move(isGameplay)), _saveLastMatch(std::move(saveLastMatch)) {}

private:
    void OnFirstFrame() override;
    void OnApplicationFocus(bool hasFocus) override { OnActivityChanged(hasFocus); }
    void OnApplicationPause(bool isPaused) override { OnActivityChanged(!isPaused); }
    void OnActivityChanged(bool isGameActive);

    std::function<bool()> _isGameplay;
    Action _saveLastMatch;
};

} // namespace QuorvexGames::Valdrune
