#pragma once

#include "data/DataManager.h"
#include "hangar/merge/MergeManager.h"
#include "support/game/GameTest.h"

namespace QuorvexGames::Testing {

/// The running game, on its merge screen. A grid is written as words: "g1 t2 b3" are a gun, a top and a bottom with
/// their levels, "-" is an empty cell and "$50" the cell on sale.
class MergeTest : public GameTest {
protected:
    /// Saves that grid and starts the game.
    void LaunchWithGrid(const std::string& grid);
    static std::string Grid();

    /// Points of the screen.
    static Vec2 Cell(int index);
    static Vec2 SellArea();
    Vec2 OnRobot() const { return Game.Require("RobotArea"); }

    static BigInteger Cash();
    static void SetCash(const BigInteger& amount);
    static MergeManager& Merge() { return MergeManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }
};

} // namespace QuorvexGames::Testing
