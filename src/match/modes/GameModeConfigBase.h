#pragma once

#include "data/config/TableRows.h"
#include "engine/base/BigInteger.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class ConfigRobotAISettings;

enum class ScoreType : std::uint8_t { Kills, BatteryPickups };
ENUM_NAMES(ScoreType, Kills, BatteryPickups)

/// "kills" or "batteries".
const char* ToAnalyticsString(ScoreType scoreType);

class ConfigBatteryPickups final : public ConfigAsset {
public:
    float _batteryHoldDurationForWin = 0; ///< Seconds for which a team must hold enough batteries.
    Vec2 _batterySpawnDurationRange;      ///< Seconds between two launches.
    float _batteryRespawnDistance = 5;    ///< From a wreck to the batteries it drops.
    float _arcHeight = 10;
    float _travelDuration = 1; ///< Seconds from the tower to the ground.

    RECORD(ConfigBatteryPickups, (), _batteryHoldDurationForWin, _batterySpawnDurationRange, _batteryRespawnDistance,
           _arcHeight, _travelDuration)
};

/// The rules that every mode has.
class GameModeConfigBase : public ConfigAsset {
public:
    float _robotRespawnDuration = 3; ///< Seconds.
    bool _spawnHealthPacks = false;
    bool _selfHealForRobots = false;
    ScoreType _scoreType = ScoreType::Kills;
    bool _canSpawnBatteries = false;
    Asset<ConfigBatteryPickups> _configBatteryPickups;
    Asset<ConfigRobotAISettings> _botLogics;

    RECORD(GameModeConfigBase, (), _robotRespawnDuration, _spawnHealthPacks, _selfHealForRobots, _scoreType,
           _canSpawnBatteries, _configBatteryPickups, _botLogics)
};

namespace MatchRewards {

/// Throws for a place without a row.
int GetCups(const std::vector<CupsData>& table, int place);
/// A key takes the last row that is not above it; one below all rows takes the very last. Throws on an empty table.
float GetMultiplierByPlaceAndMaxPartLevel(const std::vector<MatchRewardData>& table, int place, int maxPartLevel);
/// Exact at any size, with `multiplier` rounded to seven significant digits; the fraction is dropped.
BigInteger Multiply(const BigInteger& amount, float multiplier);

} // namespace MatchRewards

} // namespace QuorvexGames::Valdrune
