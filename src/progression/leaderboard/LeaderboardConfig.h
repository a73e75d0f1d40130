#pragma once

#include "data/rewards/Reward.h"
#include "engine/canvas/Sprite.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

struct LeagueInfo {
    std::string _leagueNameLocKey;
    int MinRndCupsForBots = 0; ///< Below this the player drops to the league under it.
    int MaxRndCupsForBots = 0;
    int MinRndVariationForBots = 0, MaxRndVariationForBots = 0; ///< The greatest is excluded.
    int Places = 0;                                             ///< The player's included.
    std::vector<Reward> _rewards;                               ///< For completing it.

    Color BgLeagueBaseColor, BgLeagueDownColor, BgLeagueTopColor;
    Color BgBaseScorePanelColor, InnerShadowScorePanelColor, ShadowScorePanelColor;
    Color TextMaterialPreset; ///< The outline of its lettering.
    Sprite LeagueIcon;
    Color GradientAnim, GradientLeagueDown;

    std::string LeagueName() const;

    void Validate() const;
    RECORD(LeagueInfo, (), _leagueNameLocKey, MinRndCupsForBots, MaxRndCupsForBots, MinRndVariationForBots,
           MaxRndVariationForBots, Places, _rewards, BgLeagueBaseColor, BgLeagueDownColor, BgLeagueTopColor,
           BgBaseScorePanelColor, InnerShadowScorePanelColor, ShadowScorePanelColor, TextMaterialPreset, LeagueIcon,
           GradientAnim, GradientLeagueDown)
};

/// The amount of the first reward in that currency, or 0.
std::uint32_t AmountOf(MoneyType currency, std::span<const Reward> rewards);

/// The look of a row. Without `NeedSpecialFields`, all but its number plate look ordinary.
struct LeaderboardPlaceInfo {
    Color BgNumberPlace1Color, BgNumberPlace2Color; ///< The plate and its rim.
    Color PlaceLabelMaterial;                       ///< The number's outline.
    bool NeedSpecialFields = false;
    float CupsFontSize = 0, NicknameFontSize = 0;
    Color BgColor, BgUserColor;
    Color NicknameLabelMaterial; ///< The outline of name and cups.

    RECORD(LeaderboardPlaceInfo, (), BgNumberPlace1Color, BgNumberPlace2Color, PlaceLabelMaterial, NeedSpecialFields,
           CupsFontSize, NicknameFontSize, BgColor, BgUserColor, NicknameLabelMaterial)
};

/// Of the move from one place to another, in seconds.
struct TransitionAnimations {
    float _delay = 0;
    float _scrollDuration = 0;

    RECORD(TransitionAnimations, (), _delay, _scrollDuration)
};

class LeaderboardConfig final : public ConfigAsset {
public:
    Sprite battlePassInfoIcon;
    std::string battlePassInfoName;
    std::array<LeaderboardPlaceInfo, 3> _leaderboardPlaceInfo; ///< The top three.
    LeaderboardPlaceInfo _leaderboardPlaceInfoForPlayer, _leaderboardPlaceInfoForOriginal;
    float _rankingInfoFadeDuration = 0.5f; ///< Seconds.
    float _maxCupsForRankingPopup = 10;    ///< Up to here the explanation opens by itself.
    float _nextBlockDelay = 1;             ///< Seconds between its blocks.
    Sprite _notifUp, _notifDown;
    float _positionChangeDuration = 0;  ///< Seconds for which the tab's badge counts.
    float _rewardMultiplier = 2;        ///< After a watched ad.
    std::vector<LeagueInfo> leagueData; ///< The lowest first.
    TransitionAnimations _animations;

    std::string BattlePassInfoName() const;

    void Validate() const;
    RECORD(LeaderboardConfig, (), battlePassInfoIcon, battlePassInfoName, _leaderboardPlaceInfo,
           _leaderboardPlaceInfoForPlayer, _leaderboardPlaceInfoForOriginal, _rankingInfoFadeDuration,
           _maxCupsForRankingPopup, _nextBlockDelay, _notifUp, _notifDown, _positionChangeDuration, _rewardMultiplier,
           leagueData, _animations)
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
