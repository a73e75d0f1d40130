#pragma once

#include "combat/parts/RobotPartLevelsData.h"
#include "combat/parts/RobotPartType.h"
#include "core/behaviours/SingletonAsset.h"
#include "engine/base/Math.h"
#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

class ConfigRobotPart;

/// Where the markers of taps are scattered.
struct TapToEarnMatrix {
    int Row = 0;
    int Column = 0;
    float CellSize = 0;
    float HeightOffset = 0;

    RECORD(TapToEarnMatrix, (), Row, Column, CellSize, HeightOffset)
};

/// The parts of every level, and the rules of the merge screen. Each table's first entry serves level 0 alone; higher
/// levels go round the others in loops.
class ConfigMergeSettings final : public SingletonAsset<ConfigMergeSettings> {
public:
    float _tapToEarnCooldown = 0.2f; ///< Seconds.
    float _autoclickDelay = 1;       ///< Seconds.
    int _spawnedPartOffsetFromPlayer = -2;
    bool _isReturnPartFromRobot = false;
    int _botsPartsOffset = 0;
    int _maxNumberOfAttempts = 0;
    int _robotPartsMaxLoop = 0;
    std::vector<Asset<ConfigTop>> _tops;
    std::vector<Asset<ConfigBottom>> _bottoms;
    std::vector<Asset<ConfigGun>> _guns;
    std::vector<float> _partSpawnChanceSteps{33.3f, 15, 5, 0};
    Valdrune::TapToEarnMatrix TapToEarnMatrix;
    float _autoTapDuration = 150;     ///< Seconds.
    float _tapMultiplierDuration = 0; ///< Seconds.
    int _tapMultiplier = 0;
    Vec3 MergeOnRobotVfxOffset;
    Vec3 MergeOnRobotVfxScale;
    Vec3 MergeOnRobotVfxOffsetForSingleGun;
    Vec3 MergeOnRobotVfxOffsetForFirstGun;
    Vec3 MergeOnRobotVfxOffsetForSecondGun;

    // Whatever takes a part type throws for `None`.
    int GetPartsCountByType(RobotPartType type) const;
    /// The index in the type's table that serves a level.
    int GetCorrectPartLevelForConfig(RobotPartType type, int level) const;
    /// -1 for level 0, 0 for the first time round the table, and so on.
    int GetPartLoop(RobotPartType type, int level) const;
    const ConfigRobotPart& GetPartConfig(RobotPartType type, int level) const;

    LeveledPart<ConfigBottom> GetBottom(int level) const;
    LeveledPart<ConfigTop> GetTop(int level) const;
    LeveledPart<ConfigGun> GetGun(int level) const;
    RobotPartLevelsData GetRobotConfig(int bottom, int top, int gun) const;

    // From the saved state.
    int GetPlayerRobotPartLevelByType(RobotPartType partType) const;
    int GetPartLoopByType(RobotPartType type) const;
    LeveledPart<ConfigBottom> PlayerBottom() const { return GetPlayerRobotConfig().Bottom; }
    LeveledPart<ConfigTop> PlayerTop() const { return GetPlayerRobotConfig().Top; }
    LeveledPart<ConfigGun> PlayerGun() const { return GetPlayerRobotConfig().Gun; }
    RobotPartLevelsData GetPlayerRobotConfig() const;
    int GetMaxMergedRobotLevel() const;
    /// The highest `_level` among the configurations of the fitted parts.
    int GetMaxPartLevel() const;

    void Validate() const;

    RECORD(ConfigMergeSettings, (), _tapToEarnCooldown, _autoclickDelay, _spawnedPartOffsetFromPlayer,
           _isReturnPartFromRobot, _botsPartsOffset, _maxNumberOfAttempts, _robotPartsMaxLoop, _tops, _bottoms, _guns,
           _partSpawnChanceSteps, TapToEarnMatrix, _autoTapDuration, _tapMultiplierDuration, _tapMultiplier,
           MergeOnRobotVfxOffset, MergeOnRobotVfxScale, MergeOnRobotVfxOffsetForSingleGun,
           MergeOnRobotVfxOffsetForFirstGun, MergeOnRobotVfxOffsetForSecondGun)
};

} // namespace QuorvexGames::Valdrune
