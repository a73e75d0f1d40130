/*
 * Numbers the windows and pieces of interface and lists their names. Each enumerator stands in two
 * places, the enum and the ENUM_NAMES list below it, and both have to change together.
 */
#pragma once

#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

/// The values are stored in "navigation_data.json".
enum class WindowType {
    // Saved data refers to these numbers, so an existing one must keep its meaning; a new window
    // takes a number that is not in use. Order and gaps carry no rule here.
    None = 0,
    PrivacyPolicy = 10,
    Gameplay = 30,
    Tutorial = 40,
    TutorialHand = 41,
    Settings = 50,
    GameOver = 60,
    Victory = 70,
    VictoryTeamDeathMatch = 71,
    Revive = 75,
    Shop = 80,
    BoostersShop = 85,
    ConfirmHome = 90,
    ConfirmRestart = 100,
    MergeScreen = 200,
    Hangar = 210,
    BattlePass = 220,
    BattlePassRewardClaimPopup = 221,
    DowngradeConfirm = 250,
    MapIntroduce = 260,
    GameModeIntroduce = 265,
    Achievements = 270,
    OfflineIncome = 280,
    MoneyOffer = 290,
    SelectGameMode = 295,
    IncreaseRevenue = 300,
    MoneyAndGemsOffer = 310,
    OnlineRewards = 320,
    KilledBy = 330,
    RateUs = 340,
    LeaderBoard = 350,
    LeaderboardIntroduce = 355,
    LeaderboardReward = 360,
    RankingInfoPopup = 365,
};
// Names the same enumerators in the same order as above. Renaming one means renaming it here as
// well, or the list names something that no longer exists.
ENUM_NAMES(WindowType, None, PrivacyPolicy, Gameplay, Tutorial, TutorialHand, Settings, GameOver, Victory,
           VictoryTeamDeathMatch, Revive, Shop, BoostersShop, ConfirmHome, ConfirmRestart, MergeScreen, Hangar,
           BattlePass, BattlePassRewardClaimPopup, DowngradeConfirm, MapIntroduce, GameModeIntroduce, Achievements,
           OfflineIncome, MoneyOffer, SelectGameMode, IncreaseRevenue, MoneyAndGemsOffer, OnlineRewards, KilledBy,
           RateUs, LeaderBoard, LeaderboardIntroduce, LeaderboardReward, RankingInfoPopup)

/// Pieces of interface that a message can show or hide; none is defined yet.
enum class UIElementType { None = 0 };
ENUM_NAMES(UIElementType, None)

} // namespace QuorvexGames::Valdrune
