#pragma once

#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

/// What game code asks `FeelManager` for; assets/config/Feedbacks.json says what each one does. A position is a point
/// of the 3D scene for what happens in a battle, and a point of the screen (such as the position of an object on a
/// screen canvas) for what happens in the menus.
enum class FeelEvent {
    None = 0,
    GameOver = 10,
    Victory = 20,
    RobotDamaged = 25,
    PlayerDestroyed = 30,
    RobotDestroyed = 40, ///< Despite its name: a robot lands at its spawn.
    EnemyDestroyedByPlayer = 50,
    DamageFloatingText = 60, ///< The intensity is the damage.
    DestroyFloatingText = 70,
    MatchCount3 = 100,
    MatchCount2 = 110,
    MatchCount1 = 120,
    MatchCountCommon = 125,
    MatchStart = 130, ///< Also starts the battle music, which `Victory` or `GameOver` ends.
    MatchStop = 140,
    RobotHealed = 200,
    PlayerHealed = 210,
    MoneySpawned = 220,
    MergeMenuTap = 230,
    MergeMenuStart = 240, ///< The hangar music.
    PlayerShoot = 250,
    PlayerMove = 260,
    MergeMenuMerge = 300,
    MergeMenuSell = 310,
    MergeMenuBuyCell = 320,
    MergeMenuButton = 330,
    MergeMenuApplyPart = 340,
    GemAdd = 350,
    CriticalDamageFloatingText = 360, ///< The intensity is the damage.
    ChestDestroyed = 370,
    BoostersForGems = 380,
    WallDamaged = 390,
    BoosterCardShow = 400,
    ButtonPressed = 410,
    CoinAdd = 420,
    BoosterEquipped = 430,
    IncomeUpgrade = 440,
    GemLooted = 450,
    SkinChanged = 460,
    BpHaptic = 470,
    PartUpgrade = 480,
    PartDowngrade = 490,
    LastLevelPartsMerge = 500,
    KillStreakAnnouncer = 510,
    RevengeAnnouncer = 520,
    DominationAnnouncer = 530,
    TabLocked = 540,
    DamageDodged = 550,
};
ENUM_NAMES(FeelEvent, None, GameOver, Victory, RobotDamaged, PlayerDestroyed, RobotDestroyed, EnemyDestroyedByPlayer,
           DamageFloatingText, DestroyFloatingText, MatchCount3, MatchCount2, MatchCount1, MatchCountCommon, MatchStart,
           MatchStop, RobotHealed, PlayerHealed, MoneySpawned, MergeMenuTap, MergeMenuStart, PlayerShoot, PlayerMove,
           MergeMenuMerge, MergeMenuSell, MergeMenuBuyCell, MergeMenuButton, MergeMenuApplyPart, GemAdd,
           CriticalDamageFloatingText, ChestDestroyed, BoostersForGems, WallDamaged, BoosterCardShow, ButtonPressed,
           CoinAdd, BoosterEquipped, IncomeUpgrade, GemLooted, SkinChanged, BpHaptic, PartUpgrade, PartDowngrade,
           LastLevelPartsMerge, KillStreakAnnouncer, RevengeAnnouncer, DominationAnnouncer, TabLocked, DamageDodged)

} // namespace QuorvexGames::Valdrune
