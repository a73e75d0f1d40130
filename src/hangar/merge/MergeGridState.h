#pragma once

#include "combat/parts/RobotPartType.h"
#include "data/saves/ModuleFile.h"

namespace QuorvexGames::Valdrune {

enum class MergeCellState { Active = 0, AvailableForPurchase = 10 };
ENUM_NAMES(MergeCellState, Active, AvailableForPurchase)

struct MergeCellData {
    MergeCellState _state = MergeCellState::Active;
    int _purchasePrice = 0; ///< Cash, while it is on sale.
    RobotPartType _partType = RobotPartType::None;
    int _level = 0;

    RECORD(MergeCellData, (), _state, _purchasePrice, _partType, _level)
};

struct MergeGridState {
    std::vector<MergeCellData> Data; ///< In grid order.

    RECORD(MergeGridState, (), Data)
};

inline constexpr ModuleFile<MergeGridState> MergeGridSavedState{"MergeGridStateData.json", true};

} // namespace QuorvexGames::Valdrune
