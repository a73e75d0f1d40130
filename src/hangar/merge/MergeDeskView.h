#pragma once

#include "engine/canvas/Forward.h"
#include "engine/input/Pointer.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {
class Camera;
}

namespace QuorvexGames::Valdrune {

class MergeGridCell;

/// Places the cells. A cell never moves when another is added.
class MergeGridLayout final : public Component {
public:
    enum class Constraint {
        FixedRowCount,    ///< Three rows, whose columns spread from the middle over a board of sockets.
        FixedColumnCount, ///< Two large cells to a row, on the bare desk.
    };
    static constexpr int Rows = 3, Columns = 5;
    static constexpr std::size_t Capacity = Rows * Columns; ///< Cells on the desk.

    Ref<GameObject> Sockets;

    void SetConstraint(Constraint constraint);
    /// Puts a cell at its place in the grid's order.
    void Place(Transform& cell, int index) const;

private:
    Constraint _constraint = Constraint::FixedRowCount;
};

/// The drop zone that takes the place of the lower buttons during a drag.
class MergeSellArea final : public Component, public IColliderPointerHandler {
public:
    void OnPointerEntered() override;
    void OnPointerExited() override;
};

class SellContainerView final : public Component {
public:
    Ref<GameObject> RootObject;
    Ref<GameObject> ActiveState; ///< Shown while the finger is over it.
    Ref<Label> _sellText;
};

/// The workbench in the lower half of the merge screen. Its camera draws over the backdrop's, and keeps the desk in one
/// place against the bottom edge however tall the screen is.
class MergeDeskView final : public Component {
public:
    /// Canvas units from the bottom of the screen that the desk is sure to cover.
    static constexpr float CoveredHeight = 990;

    Ref<Camera> _mergeGridCamera;
    Ref<MergeGridLayout> _mergeGrid;
    Ref<SellContainerView> _sellContainerView;
    /// Tinted by the region: the bench, the tray in it, a cell, and the cell on sale.
    MaterialPtr MergeDeskSpriteMaterial, MergeDeskCenterMaterial, MergeCellActiveMaterial, MergeDeskInactiveMaterial;

    static MergeDeskView& Build(GameObject& root);

    /// Where a part that is carried at that point of the screen is: high enough to pass over all the others.
    Vec3 CarryingPoint(Vec2 screenPoint) const;
    Vec2 ToScreen(const Transform& onDesk) const;
    /// Where each cell of the grid shows, in screen pixels: what a finger may take a part from.
    std::vector<Rect> CellAreas() const;

private:
    void OnCreate() override;
    void FitViewport();
};

} // namespace QuorvexGames::Valdrune
