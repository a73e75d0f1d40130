#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

struct LeagueInfo;

/// A banner in a league's colours, with its emblem, name and cups.
class LeagueView final : public Component {
public:
    static constexpr float Height = 290; ///< Canvas units.

    Ref<Label> ScoreLabel, RewardLabel;
    std::vector<Ref<GameObject>> LeaguePromotionItems; ///< What only makes sense below the last league.

    static LeagueView& Build(GameObject& root);

    /// All but the texts of the two labels.
    void UpdateView(const LeagueInfo& leagueInfo);

private:
    Ref<Image> _bgLeagueBaseImg, _bgLeagueTop, _bgLeagueDownImg, _gradientLeagueDown, _glow;
    Ref<Image> _bgBaseScorePanelImg, _innerShadowScorePanelImg, _shadowScorePanelImg;
    Ref<Image> _leagueImgL, _leagueImgR;
    Ref<Label> _titleLabel;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
