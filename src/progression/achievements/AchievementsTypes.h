#pragma once

#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

/// The names are the keys of the saved tables.
enum class AchievementsTypes {
    PlayDm = 100,
    PlayTdm = 110,
    PlayRB = 120,
    WinDm = 200,
    WinTdm = 210,
    WinRB = 220,
    LoseDm = 300,
    LoseTdm = 310,
    LoseRB = 320,
    KillsInDm = 400,
    KillsInTdm = 410,
    KillsInRB = 420,
    League = 500, ///< Counts deathmatches, with a tier for each region.
    TearDownWallsInDm = 600,
    GetNoDamageInDm = 700,
    DealNoDamageInDm = 800,
    DamageAllRobotsInDm = 900,
    DealMostDamageInTdm = 910,
    AssistsInTdm = 1000,
    Ad = 1100,
    Booster = 1200,
    Skin = 1300,
    Enemies = 1400,
    Merge = 1500, ///< Has no counter: tier N is the robot with all parts at level N + 1.
    UseBoostersInMatch = 1600,
    EquipBoostersInMatch = 1700,
    OneShotEnemyInMatch = 1800,
    DoubleKill = 1900,
    TripleKill = 2000,
    MultiKill = 2100,
    Revenge = 2200,
    Dominating = 2300,
};
ENUM_NAMES(AchievementsTypes, PlayDm, PlayTdm, PlayRB, WinDm, WinTdm, WinRB, LoseDm, LoseTdm, LoseRB, KillsInDm,
           KillsInTdm, KillsInRB, League, TearDownWallsInDm, GetNoDamageInDm, DealNoDamageInDm, DamageAllRobotsInDm,
           DealMostDamageInTdm, AssistsInTdm, Ad, Booster, Skin, Enemies, Merge, UseBoostersInMatch,
           EquipBoostersInMatch, OneShotEnemyInMatch, DoubleKill, TripleKill, MultiKill, Revenge, Dominating)

enum class AchievementsGameModeTypes { DeathMatch = 10, TeamDeathMatch = 20, ResourceBrawl = 21, Any = 30 };
ENUM_NAMES(AchievementsGameModeTypes, DeathMatch, TeamDeathMatch, ResourceBrawl, Any)

} // namespace QuorvexGames::Valdrune
