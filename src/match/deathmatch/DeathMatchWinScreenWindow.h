#pragma once

#include "match/results/BaseWinScreenWindow.h"

namespace QuorvexGames::Valdrune {

class ConfigDeathMatch;
class MatchEndRobotInfo;

class DeathMatchWinScreenWindow final : public BaseWinScreenWindow {
public:
    std::vector<Ref<MatchEndRobotInfo>> _matchEndRobotInfo; ///< From the first place down.

    static DeathMatchWinScreenWindow& Build(GameObject& root);
    DeathMatchWinScreenWindow() : BaseWinScreenWindow(WindowType::Victory) {}

private:
    void Exit(std::optional<int> multiplier) override;
};

namespace DeathMatchWinScreenIntroducer {

/// Fills the table from the ranking, credits the player's cups and shows the window.
void IntroduceWinScreen(const ConfigDeathMatch& config, const std::vector<RobotRatingInfo>& ranking, int playerPlace,
                        const MatchEarnings& earned);

} // namespace DeathMatchWinScreenIntroducer

} // namespace QuorvexGames::Valdrune
