/*
 * Scrolls a long list by reusing a small pool of cells. `ReloadData` drops the old pool and builds
 * a new one a frame later, after which `ScrollTo` binds it to items. From then on each scroll
 * event lets `Recycle` carry whole rows from one end to the other. `_entries` stays ordered from
 * top to bottom with consecutive indices, and the offset of the whole list is derived from its
 * first one.
 */
#include "progression/leaderboard/list/RecyclingScrollView.h"

#include "engine/base/Log.h"

namespace QuorvexGames::Valdrune {

void RecyclingScrollView::OnAttach() {
    ScrollView::OnAttach();
    Scrolled.Subscribe(this, &RecyclingScrollView::Recycle);
}

void RecyclingScrollView::ReloadData(Ref<IRecyclingListSource> dataSource) {
    _dataSource = dataSource;
    // Emptied at once, so `ScrollTo` and `Recycle` return early until the new pool stands.
    for (const CellData& entry : std::exchange(_entries, {}))
        entry.Position->GetObject().Destroy();
    // A second reload within the same frame would otherwise leave two routines, each adding a
    // pool.
    StopRoutines();
    StartRoutine(InitRoutine());
}

Task<> RecyclingScrollView::InitRoutine() {
    StopMovement();
    Content->SetAnchoredPosition({});
    co_await NextFrame();
    CreateCellPool();
    Initialized.Raise();
}

void RecyclingScrollView::CreateCellPool() {
    // A viewport of 1000 with cells of 100 needs 15 rows, which beats the minimum of 14 cells. A
    // list of 8 items still gets just 8 rows.
    const int covering = int(std::ceil(MinPoolCoverage * Viewport->Size().y / CellHeight));
    const int rows = std::min(ItemRows(), std::max(covering, RowsOf(MinPoolSize)));
    for (int index = 0; index < rows * Segments; ++index) {
        GameObject& cell = Instantiate("Cell", PrototypeCell.Build, &Content->GetTransform());
        _entries.push_back({cell.RequireComponent<ICell>(), RectTransform::Of(cell), index});
    }
    Content->SetHeight(float(rows) * CellHeight);
    PlaceCells();
    Log::Info("VerticalRowRecycler.poolSize={}", _entries.size());
}

void RecyclingScrollView::PlaceCells() {
    const Vec2 size{Viewport->Size().x / float(Segments), CellHeight};
    for (int slot = 0; const CellData& entry : _entries) {
        // Slot 3 in a grid of 2 segments is column 1 of row 1: its centre lies 1.5 cells right and
        // 1.5 cells down.
        entry.Position->PlaceCenter(Anchor::TopLeft, size * Vec2(slot % Segments + 0.5, -(slot / Segments) - 0.5),
                                    size);
        ++slot;
    }
}

void RecyclingScrollView::Bind(CellData& entry, int index) {
    // Kept even for a hidden cell, since the neighbours' indices are counted from it.
    entry.Index = index;
    const bool hasItem = index < _dataSource->GetItemCount(); // A grid's last row may be short.
    entry.Position->GetObject().SetActive(hasItem);
    if (hasItem)
        _dataSource->SetCell(*entry.Cell, index);
}

float RecyclingScrollView::ScrollOffset() const {
    return float(FirstRow()) * CellHeight + Content->AnchoredPosition().y;
}

float RecyclingScrollView::MaxScrollOffset() const {
    return std::max(0.0f, float(ItemRows()) * CellHeight - Viewport->Size().y);
}

void RecyclingScrollView::ScrollTo(float offset) {
    if (_entries.empty() || !_dataSource)
        return;
    offset = std::clamp(offset, 0.0f, MaxScrollOffset());
    const float spare = (Content->Size().y - Viewport->Size().y) / 2;
    // Puts the viewport near the middle of the pool. With 15 rows of 100, a viewport of 1000 and
    // 50 items, an offset of 2000 has 250 to spare, so the pool starts at row 17 and the content
    // sits at 300.
    const int firstRow = std::clamp(int((offset - spare) / CellHeight), 0, std::max(0, ItemRows() - PoolRows()));
    for (int index = firstRow * Segments; CellData & entry : _entries)
        Bind(entry, index++);
    StopMovement();
    Content->SetAnchoredY(offset - float(firstRow) * CellHeight);
}

void RecyclingScrollView::CenterOn(int index) {
    ScrollTo((float(index / Segments) + 0.5f) * CellHeight - Viewport->Size().y / 2);
}

void RecyclingScrollView::Recycle() {
    if (_entries.empty() || !_dataSource)
        return;
    // A row moves only while that evens out the two ends, so the loops never undo each other.
    const float margin = RecyclingThreshold * Viewport->Size().y;
    // What the pool holds out of sight past each end of the viewport.
    const auto above = [this] { return Content->AnchoredPosition().y; };
    const auto below = [&] { return Content->Size().y - Viewport->Size().y - above(); };
    const int firstRow = FirstRow();

    // With 500 hidden in total and a margin of 200, 310 above and 190 below moves one row, giving
    // 210 and 290.
    while (below() < margin && above() > below() + CellHeight && FirstRow() + PoolRows() < ItemRows()) {
        // Whole rows move, so the first index stays a multiple of `Segments`.
        for (int cell = 0; cell < Segments; ++cell) {
            Bind(_entries.front(), _entries.back().Index + 1);
            std::ranges::rotate(_entries, _entries.begin() + 1);
        }
        ShiftContent({0, -CellHeight});
    }
    while (above() < margin && below() > above() + CellHeight && FirstRow() > 0) {
        for (int cell = 0; cell < Segments; ++cell) {
            Bind(_entries.back(), _entries.front().Index - 1);
            std::ranges::rotate(_entries, _entries.end() - 1);
        }
        ShiftContent({0, CellHeight});
    }
    // One placement serves all the rows moved, as the slots follow the order of `_entries`.
    if (FirstRow() != firstRow)
        PlaceCells();
}

} // namespace QuorvexGames::Valdrune
