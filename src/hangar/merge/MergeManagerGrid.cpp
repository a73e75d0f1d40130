/*
 * Keeps the merge grid: turns the saved state into cells and back, places new parts, and sells
 * cells and parts for cash. GenerateGridFromData reads the save, or takes the default, and
 * ReplaceGrid rebuilds the cells through AddCell. The order of _currentCells is the order in the
 * save and gives each cell its index. SpawnPart places a part, saves and refreshes the buy button,
 * while SpawnPartAtCell leaves the last two to its caller. A purchase takes the cash first and
 * gives nothing when that fails.
 */
#include "hangar/merge/MergeManager.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "core/text/StringFormatExtensions.h"
#include "data/DataManagerFiles.h"
#include "data/config/ConfigReferences.h"
#include "data/config/ConfigSettings.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Label.h"
#include "hangar/income/ConfigPrices.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeScreenView.h"
#include "hangar/merge/RobotPartRandomSpawner.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/theme/ThemedButton.h"

namespace QuorvexGames::Valdrune {

using Common::Analytics::AnalyticsManager;

namespace {

/// The next cell to be sold, while the table has a price for it.
std::optional<MergeCellData> CellOnSale() {
    const auto price = ConfigGridCellPrices::Instance().GetPrice(DataManager::Instance().BuyGridCellLevel);
    if (!price)
        return std::nullopt;
    return MergeCellData{MergeCellState::AvailableForPurchase, *price};
}

} // namespace

// Cuts the grid to the given number of cells and moves the parts of the cut ones, highest first,
// into free cells or over lower parts. Say 3 cells stay, with 2, free, 5, and the cut ones hold 4
// and 1: the 4 takes the free cell, the 1 finds nothing lower than itself, and the grid ends as 2,
// 4, 5. The result, here 1, counts the parts from the cut cells that found no place.
std::size_t MergeGridState::FitTo(std::size_t cells) {
    if (Data.size() <= cells)
        return 0;
    std::vector<MergeCellData> homeless;
    // Copied out before the resize below drops these cells.
    std::ranges::copy_if(Data.begin() + std::ptrdiff_t(cells), Data.end(), std::back_inserter(homeless),
                         &MergeCellData::HoldsPart);
    Data.resize(cells);
    std::ranges::stable_sort(homeless, std::ranges::greater(), &MergeCellData::_level);

    // A free cell counts as the lowest place; cells on sale take no part.
    const auto rank = [](const MergeCellData& cell) {
        return cell.HoldsPart() ? std::int64_t(cell._level) : std::numeric_limits<std::int64_t>::min();
    };
    std::size_t placed = 0;
    for (const MergeCellData& part : homeless) {
        MergeCellData* lowest = nullptr;
        for (MergeCellData& cell : Data)
            if (cell._state == MergeCellState::Active && (!lowest || rank(cell) < rank(*lowest)))
                lowest = &cell;
        // The parts still waiting are no higher than this one, so they would fail as well; an
        // equal level is not swapped.
        if (!lowest || rank(*lowest) >= part._level)
            break;
        *lowest = part;
        ++placed;
    }
    return homeless.size() - placed;
}

MergeGridState MergeManager::GetDefaultSaveData() {
    constexpr int OwnedCells = 8;
    // A new game has these eight cells, and a ninth on sale if the table has a price for it.
    MergeGridState state{std::vector<MergeCellData>(OwnedCells)};
    if (const auto cell = CellOnSale())
        state.Data.push_back(*cell);
    return state;
}

MergeGridLayout& MergeManager::Grid() const {
    return *Desk->_mergeGrid;
}

void MergeManager::GenerateGridFromData() {
    auto saved = DataManager::Instance().Read(MergeGridSavedState);
    // A stored grid is used as it is, so its cell on sale keeps the price it was saved with.
    if (!saved || saved->Data.empty())
        saved = GetDefaultSaveData();
    // Only a damaged or edited file holds more than the desk: the game never sells so many cells.
    if (const std::size_t before = saved->Data.size(); before > MergeGridLayout::Capacity) {
        const std::size_t lost = saved->FitTo(MergeGridLayout::Capacity);
        Log::Warning("The saved grid has {} cells, and the desk takes {}: {} parts are left out", before,
                     MergeGridLayout::Capacity, lost);
    }
    ReplaceGrid(*saved);
    ExecuteInOneFrame([this] { OnGridBuilt.Raise(); });
}

void MergeManager::ReplaceGrid(const MergeGridState& state) {
    // Has to come first, as a dragged item still points to a cell that is about to be destroyed.
    ResetCurrentDraggableItemToDefault();
    for (const auto& cell : std::exchange(_currentCells, {})) {
        cell->GetObject().SetActive(false);
        cell->GetObject().Destroy();
    }
    _currentAvailableForPurchaseCell = _currentEnteredCell = nullptr;
    for (const MergeCellData& data : state.Data)
        AddCell(data, fmt::format("CELL {}", _currentCells.size()));
}

void MergeManager::AddCell(const MergeCellData& data, std::string name) {
    // Placed before its colliders join the world: where they would first stand, at the grid's middle, each would
    // meet all the others that were added in the same frame.
    const Template<MergeGridCell>& recipe = ConfigReferences::Instance()._mergeGridCellTemplate;
    // Equals the place the cell gets in _currentCells below, so position on the desk and index
    // agree.
    const int index = int(_currentCells.size());
    MergeGridCell& cell = Instantiate(
                              std::move(name),
                              [&](GameObject& root) {
                                  recipe.Build(root);
                                  Grid().Place(root.GetTransform(), index);
                              },
                              &Grid().GetTransform())
                              .RequireComponent<MergeGridCell>();
    cell.Init(data);
    if (cell.IsOnSale())
        _currentAvailableForPurchaseCell = cell;
    _currentCells.emplace_back(cell);
}

void MergeManager::SaveCurrentGridState() {
    MergeGridState state;
    for (const auto& cell : _currentCells)
        state.Data.push_back(cell->Data());
    DataManager::Instance().Write(MergeGridSavedState, state);
}

MergeGridCell* MergeManager::GetFreeCell() const {
    // A part that is being dragged may have to go back.
    const auto found = std::ranges::find_if(_currentCells, [this](const auto& cell) {
        return cell->IsFree() && !(_currentDraggedItem && _currentDraggedItem->_cell == cell);
    });
    return found == _currentCells.end() ? nullptr : found->Get();
}

// Compares addresses, as two cells may hold the same data, and gives -1 for a cell outside the
// grid.
int MergeManager::GetCellIndex(const MergeGridCell& cell) const {
    const auto found = std::ranges::find(_currentCells, &cell, &Ref<MergeGridCell>::Get);
    return found == _currentCells.end() ? -1 : int(found - _currentCells.begin());
}

// The pointers are good until ReplaceGrid destroys the cells.
std::vector<MergeGridCell*> MergeManager::GetCellsWithPart() const {
    std::vector<MergeGridCell*> cells;
    for (const auto& cell : _currentCells)
        if (cell->Item() && !cell->OfferItem())
            cells.push_back(cell.Get());
    return cells;
}

void MergeManager::SpawnPartAtCell(MergeGridCell& cell, RobotPartType type, int level) {
    cell.Init({._partType = type, ._level = level});
}

void MergeManager::SpawnPart(MergeGridCell& cell, RobotPartType type, int level) {
    SpawnPartAtCell(cell, type, level);
    SaveCurrentGridState();
    UpdateBuyPartButton();
    OnSpawnPart.Raise();
}

// Gives the level of the new part, or -1 when no cell was free and nothing was spawned.
int MergeManager::SpawnPartRandom() {
    MergeGridCell* cell = GetFreeCell();
    if (!cell) {
        Log::Error("No free cell to spawn random part");
        return -1;
    }
    const auto [level, type] = _robotPartRandomSpawner->SpawnPartRandom();
    SpawnPart(*cell, type, level);
    return level;
}

// Takes one waiting part per call. It is called after a merge, a sale and the purchase of a cell,
// since these open up a cell; call it when one is free.
void MergeManager::TryToSpawnPartFromExtra() {
    DataManager& data = DataManager::Instance();
    if (data.ExtraRobotPartsAmount <= 0)
        return;
    SpawnPartRandom();
    data.ExtraRobotPartsAmount -= 1;
}

void MergeManager::BuyCell(MergeGridCell& cell) {
    BlockTapForOneFrame();
    DataManager& data = DataManager::Instance();
    if (!data.GetTreasury().TrySpend(MoneyType::Cash, cell.Data()._purchasePrice))
        return;
    cell.Init({});
    _currentAvailableForPurchaseCell = nullptr;
    const int number = data.BuyGridCellLevel;
    // Raised before CellOnSale runs, which looks up the price by this number; otherwise the next
    // cell would be offered at the price of this one.
    data.BuyGridCellLevel = number + 1;
    AnalyticsEventsExtensions::SendBuyCellEvent(AnalyticsManager::Instance(), number);
    FeelManager::Instance().Play(FeelEvent::MergeMenuBuyCell);

    if (const auto next = CellOnSale())
        AddCell(*next, "PURCHASED CELL");
    SaveCurrentGridState();
    UpdatePrices();
    TryToSpawnPartFromExtra();
}

void MergeManager::UpdatePurchaseCell() {
    if (MergeGridCell* cell = _currentAvailableForPurchaseCell.Get())
        cell->SetAffordable(
            DataManager::Instance().GetTreasury().CanSpend(MoneyType::Cash, cell->Data()._purchasePrice));
}

BigInteger MergeManager::GetCurrentPartPrice() {
    return GetPartPrice(DataManager::Instance().BuyPartLevel);
}

BigInteger MergeManager::GetPartPrice(int level) {
    return ConfigPartPrices::Instance().GetPartPriceByLevel(*_partPriceCache, level);
}

int MergeManager::GetPartLoopLevelByPartTypeAndLevel(RobotPartType type, int level) {
    return ConfigMergeSettings::Instance().GetPartLoop(type, level);
}

void MergeManager::BuyPart() {
    DataManager& data = DataManager::Instance();
    const BigInteger price = GetCurrentPartPrice();
    // Room is checked first, so a full grid takes no cash.
    if (!HasFreeCell() || !data.GetTreasury().TrySpend(MoneyType::Cash, price))
        return;
    // A part that cost nothing does not move the price on. The level goes up before the spawn,
    // whose button update then shows the new price.
    if (price > 0)
        data.BuyPartLevel += 1;
    // The part is spawned inside this argument list: without the call the player would pay and get
    // nothing.
    AnalyticsEventsExtensions::SendBuyPartEvent(AnalyticsManager::Instance(), SpawnPartRandom());
    OnBuyPart.Raise();
    UpdateBuyPartButton(); // A listener may have put an offer on the last free cell.
}

void MergeManager::UpdateBuyPartButton() {
    const BigInteger price = GetCurrentPartPrice();
    const bool hasRoom = HasFreeCell();
    // _buyPartsForFree enables the button even on a full grid, where BuyPart still refuses.
    const bool canBuy = ConfigSettings::Instance()._buyPartsForFree ||
                        (hasRoom && DataManager::Instance().GetTreasury().CanSpend(MoneyType::Cash, price));
    Screen->_buttonBuyPart->Value->SetText(FormatToK(price));
    Screen->_buttonBuyPart->SetInteractable(canBuy);
    // Offered when cash is the one thing lacking: with room but too little cash it is on, with a
    // full grid it is off.
    Screen->_buttonMoneyOfferForPart->GetObject().SetActive(!canBuy && hasRoom && _tutorialStep == 0);
}

void MergeManager::UpdatePrices() {
    UpdateUpgradeIncomeButton();
    UpdateBuyPartButton();
    UpdatePurchaseCell();
}

} // namespace QuorvexGames::Valdrune
