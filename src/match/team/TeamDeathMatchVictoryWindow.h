#pragma once

#include "data/GameEnums.h"
#include "engine/base/OrderedMap.h"
#include "match/results/BaseWinScreenWindow.h"

namespace QuorvexGames::Engine {
struct Sprite;
}

namespace QuorvexGames::Valdrune {

class MatchEndRobotInfo;

/// One of the player's five statistics, with its medal or the empty place of one.
struct PersonalStatsItemView {
    Ref<Image> _medalIcon, _medalEmptyIcon;
    Ref<Label> _infoLabel, _descriptionLabel;
};

/// The result of a team mode, on two pages: both teams' tables, and the player's medals.
class TeamDeathMatchVictoryWindow final : public BaseWinScreenWindow {
public:
    std::vector<Ref<MatchEndRobotInfo>> _infoTeamA, _infoTeamB;
    OrderedMap<MedalTypes, PersonalStatsItemView> PersonalStats;

    static TeamDeathMatchVictoryWindow& Build(GameObject& root);
    TeamDeathMatchVictoryWindow() : BaseWinScreenWindow(WindowType::VictoryTeamDeathMatch) {}

    /// Opens on the teams' page.
    void Initialize(const Result& result) override;
    void SetScoreIcon(const Sprite& icon);

private:
    void BuildTeamPage(GameObject& page);
    void BuildPersonalPage(GameObject& page);
    /// The pages slide, and meanwhile their buttons take no taps.
    void ShowPage(bool isPersonal);

    Ref<RectTransform> _teamStatsPanel, _personalStatsPanel;
    Ref<Button> _teamStatsButton, _personalStatsButton;
    Tween _slide;
};

} // namespace QuorvexGames::Valdrune
