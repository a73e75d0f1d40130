#pragma once

#include "combat/parts/RobotPartType.h"

namespace QuorvexGames::Valdrune {
class ConfigMergeSettings;
}

namespace QuorvexGames::Valdrune::Parts {

/// Chooses the parts that the grid gets. The more often one type has come in a row, the less likely it is.
class RobotPartRandomSpawner {
public:
    struct Spawn {
        int Level;
        RobotPartType Type;
    };

    explicit RobotPartRandomSpawner(const ConfigMergeSettings& settings);

    Spawn SpawnPartRandom();
    /// `roll` is from 0 to 100.
    RobotPartType GetRandomPartType(float roll) const;
    /// A fixed way below what is fitted, and 1 at least.
    int CalculateSpawnLevel(RobotPartType type) const;
    void AdjustChances(RobotPartType picked);
    /// In percent.
    float ChanceOf(RobotPartType type) const;

private:
    const ConfigMergeSettings& _settings;
    RobotPartType _previousPart = RobotPartType::None;
    int _step = 0; ///< How far `_previousPart` has moved down the chance steps; at 0 all types have the first.
};

} // namespace QuorvexGames::Valdrune::Parts
