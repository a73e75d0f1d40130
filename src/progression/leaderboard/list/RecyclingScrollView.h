#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Template.h"

#include <deque>

namespace QuorvexGames::Valdrune {

/// The component on a list's row that its source fills.
class ICell {
public:
    virtual ~ICell() = default;
};

class IRecyclingListSource {
public:
    virtual int GetItemCount() const = 0;
    virtual void SetCell(ICell& cell, int index) = 0;

protected:
    ~IRecyclingListSource() = default;
};

struct CellData {
    Ref<ICell> Cell;
    Ref<RectTransform> Position;
    int Index = 0; ///< Of its item.
};

/// A vertical list of any length on a small pool of rows. The content is only as high as the pool: a row that leaves
/// one end is given the next item at the other, and the content is moved back so that nothing seems to jump.
class RecyclingScrollView final : public ScrollView {
public:
    static constexpr float MinPoolCoverage = 1.5f;    ///< Heights of the viewport.
    static constexpr int MinPoolSize = 14;            ///< Cells, when there are that many items.
    static constexpr float RecyclingThreshold = 0.2f; ///< How far beyond the viewport a row stays, in its heights.

    Template<ICell> PrototypeCell;
    float CellHeight = 100; ///< Canvas units.
    int Segments = 1;       ///< Cells in a row: more than one makes a grid.

    /// Raised when the pool stands, a frame after `ReloadData`. No cell is bound until the source calls `CenterOn`.
    Event<> Initialized;

    /// Makes a new pool for that source, which is an `Object`.
    void ReloadData(Ref<IRecyclingListSource> dataSource);

    /// The pooled cells, from the top.
    const std::deque<CellData>& Entries() const { return _entries; }
    /// How far the whole list is scrolled, and how far it can be, in canvas units.
    float ScrollOffset() const;
    float MaxScrollOffset() const;
    /// Stops the movement, goes there and binds every cell.
    void ScrollTo(float offset);
    /// Shows the item in the middle, or as near as the ends of the list allow.
    void CenterOn(int index);

private:
    void OnAttach() override;
    Task<> InitRoutine();
    void CreateCellPool();
    void Recycle();
    void Bind(CellData& entry, int index);
    void PlaceCells();
    int FirstRow() const { return _entries.empty() ? 0 : _entries.front().Index / Segments; }
    int RowsOf(int cells) const { return (cells + Segments - 1) / Segments; }
    int PoolRows() const { return RowsOf(int(_entries.size())); }
    int ItemRows() const { return _dataSource ? RowsOf(_dataSource->GetItemCount()) : 0; }

    Ref<IRecyclingListSource> _dataSource;
    std::deque<CellData> _entries;
};

} // namespace QuorvexGames::Valdrune
