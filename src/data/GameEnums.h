#pragma once

#include "engine/storage/Record.h"

#include <cstdint>

// The enumerations that saves, rewards and several features share. Their numbers are stored in files.
namespace QuorvexGames::Valdrune {

enum class GameMode { DeathMatch = 0, TeamDeathMatch = 10, ResourceBrawl = 20 };
ENUM_NAMES(GameMode, DeathMatch, TeamDeathMatch, ResourceBrawl)

/// How an arena is lit.
enum class MapTypes { Light, Dark };
ENUM_NAMES(MapTypes, Light, Dark)

enum class MedalTypes { Mvp = 10, Kills = 20, Damage = 30, KillStreak = 40, Deaths = 50 };
ENUM_NAMES(MedalTypes, Mvp, Kills, Damage, KillStreak, Deaths)

enum class BoosterType {
    None = 0, ///< An empty slot.
    Shield = 80,
    AuxiliaryDrone = 90,
    Pyromancer = 100,
    ChainsawBot = 110,
    EMField = 120,
    BonusAuxiliaryDrone = 130,
    FrostTouch = 140,
    Random = 1000, ///< A pack.
};
ENUM_NAMES(BoosterType, None, Shield, AuxiliaryDrone, Pyromancer, ChainsawBot, EMField, BonusAuxiliaryDrone, FrostTouch,
           Random)

enum class BoosterActionType { Passive = 0, Active = 10 };
ENUM_NAMES(BoosterActionType, Passive, Active)

enum class BoostersTutorialStep : std::uint8_t { None, Started, BoosterEquipped, WindowClosed, BattleStarted };
ENUM_NAMES(BoostersTutorialStep, None, Started, BoosterEquipped, WindowClosed, BattleStarted)

enum class HangarContentType { Booster = 0, Skin = 10 };

namespace Rewards {
enum class MoneyType { Cash, Gems, TalentPoints };
ENUM_NAMES(MoneyType, Cash, Gems, TalentPoints)
} // namespace Rewards
using Rewards::MoneyType;

} // namespace QuorvexGames::Valdrune
