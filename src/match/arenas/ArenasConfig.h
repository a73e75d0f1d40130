#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "match/arenas/building/ArenaPicture.h"

namespace QuorvexGames::Valdrune {

class Arena;

class ArenaInfo final : public ConfigAsset {
public:
    std::string _nameLocKey;
    ArenaPicture _preview;
    Template<Arena> _location;

    /// Translated.
    std::string Name() const;

    RECORD(ArenaInfo, (), _nameLocKey, _preview, _location)
};

enum class ConditionType { BattlePassLevel = 1 };
ENUM_NAMES(ConditionType, BattlePassLevel)

/// What unlocks an arena, once its mode is unlocked.
struct ConditionData {
    ConditionType _type = ConditionType::BattlePassLevel;
    int _intValue = 0;

    RECORD(ConditionData, (), _type, _intValue)
};

struct ArenaData {
    Asset<ArenaInfo> _data;
    ConditionData _condition;

    RECORD(ArenaData, (), _data, _condition)
};

/// The arenas of one team mode.
class ArenasConfig final : public ConfigAsset {
public:
    GameMode _gameMode = GameMode::TeamDeathMatch;
    std::vector<ArenaData> _arenas;

    RECORD(ArenasConfig, (), _gameMode, _arenas)
};

class ConfigLevelManager final : public ConfigAsset {
public:
    bool _useExistingLocation = false; ///< An arena stays after its match, until the next is placed.

    RECORD(ConfigLevelManager, (), _useExistingLocation)
};

} // namespace QuorvexGames::Valdrune
