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

    bool HoldsPart() const {
        return _state == MergeCellState::Active &&
               (_partType == RobotPartType::Bottom || _partType == RobotPartType::Top ||
                _partType == RobotPartType::Guns);
    }

    RECORD(MergeCellData, (), _state, _purchasePrice, _partType, _level)
};

struct MergeGridState {
    std::vector<MergeCellData> Data; ///< In grid order.

    /// Drops the cells past `cells`. Their parts take the free cells that are left and then the places of lower
    /// levels, so that the parts lost are the lowest. Answers how many were lost.
    std::size_t FitTo(std::size_t cells);

    RECORD(MergeGridState, (), Data)
};

inline constexpr ModuleFile<MergeGridState> MergeGridSavedState{"MergeGridStateData.json", true};

} // namespace QuorvexGames::Valdrune
