/*
 * Turns a merge grid into a line of words and back, so that a test can start from a grid and
 * compare the result as text. LaunchWithGrid writes the words as a saved state and starts the game
 * on it; Grid reads the live cells. In "b3 - $50" the cells are a part of level 3, an empty one,
 * and one on sale for 50.
 */
#include "support/game/MergeTest.h"

#include "data/currencies/Treasury.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"

#include <sstream>

namespace QuorvexGames::Testing {
namespace {

constexpr std::string_view Letters = "-btg"; ///< By the number of the part type, over ten.

} // namespace

void MergeTest::LaunchWithGrid(const std::string& grid) {
    std::istringstream words(grid);
    std::vector<std::string> cells;
    for (std::string word; words >> word;) {
        // A lone "-" has no number and counts as 0.
        const int number = word.size() > 1 ? std::stoi(word.substr(1)) : 0;
        // The place of the letter times ten is the part type: "t4" is at place 2, so it gives type
        // 20 and level 4, and "-" gives 0.
        cells.push_back(word[0] == '$'
                            ? fmt::format(R"({{"_state":10,"_purchasePrice":{}}})", number)
                            : fmt::format(R"({{"_partType":{},"_level":{}}})", Letters.find(word[0]) * 10, number));
    }
    // The game is stopped before its saved grid is replaced, and Launch then starts it on the new
    // file.
    Game.Quit();
    WriteFile(MergeGridSavedState.Name, fmt::format(R"({{"Data":[{}]}})", fmt::join(cells, ",")));
    Launch();
}

std::string MergeTest::Grid() {
    std::vector<std::string> words;
    for (const auto& cell : Merge().Cells()) {
        const MergeCellData& data = cell->Data();
        // Asked first, because a cell on sale is written by its price whatever item it has.
        if (cell->IsOnSale())
            words.push_back(fmt::format("${}", data._purchasePrice));
        else
            words.push_back(cell->Item() ? fmt::format("{}{}", Letters[int(data._partType) / 10], data._level) : "-");
    }
    return fmt::format("{}", fmt::join(words, " "));
}

Vec2 MergeTest::Cell(int index) {
    return Merge().Desk->ToScreen(Merge().GetCellByIndex(index).GetTransform());
}

Vec2 MergeTest::SellArea() {
    return Merge().Desk->ToScreen(Merge().Desk->_sellContainerView->GetTransform());
}

BigInteger MergeTest::Cash() {
    return Data().GetTreasury().Get(MoneyType::Cash);
}

void MergeTest::SetCash(const BigInteger& amount) {
    // Emptied first, so the balance ends at the amount itself: from 300, setting 50 goes through 0
    // to 50.
    Data().GetTreasury().Spend(MoneyType::Cash, Cash());
    Data().GetTreasury().Add(MoneyType::Cash, amount);
}

} // namespace QuorvexGames::Testing
