/*
 * Lays out the merge cells on the desk and converts between desk space and screen pixels. Place
 * turns an index into a local position, using the constraint set beforehand. The conversions go
 * through _mergeGridCamera, whose viewport is refitted whenever the display reports a resize. The
 * sell area keeps no state of its own and passes the pointer's comings and goings to the merge
 * manager.
 */
#include "hangar/merge/MergeDeskView.h"

#include "engine/render/Display.h"
#include "engine/render/camera/Camera.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeManager.h"

namespace QuorvexGames::Valdrune {

// Cells already placed stay where they are until Place runs for them again.
void MergeGridLayout::SetConstraint(Constraint constraint) {
    _constraint = constraint;
    Sockets->SetActive(constraint == Constraint::FixedRowCount);
}

void MergeGridLayout::Place(Transform& cell, int index) const {
    constexpr float LargeCell = 1.6f;
    constexpr int Square = Rows * Rows;
    Vec2 place; // In cells, to the right and up.
    float scale = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        scale = LargeCell;
        // Index 3 is the right cell of the second row: (0.5, -1) * 1.15, which the pitch and the
        // scale turn into x = 9.2 and z = -20.608.
        place = Vec2(float(index % 2) - 0.5f, -(index / 2)) * 1.15f;
    } else if (index < Square) {
        place = {index % Rows - 1, 1 - index / Rows};
    } else {
        // Past the first nine, cells fill columns from the top down, right and left in turn. Index
        // 13 gives extraColumn 1, so it stands at x = -2, y = 0.
        const int extraColumn = (index - Square) / Rows;
        place = {(2 + extraColumn / 2) * (extraColumn % 2 == 0 ? 1 : -1), 1 - index % Rows};
    }
    place *= MergeGridCell::Pitch * scale;
    cell.SetLocalPosition({place.x, 0, place.y});
    cell.SetLocalScale(scale);
}

void MergeSellArea::OnPointerEntered() {
    MergeManager::Instance().SetSellAreaState(true);
}

void MergeSellArea::OnPointerExited() {
    MergeManager::Instance().SetSellAreaState(false);
}

void MergeDeskView::OnCreate() {
    Display::Instance().Resized.Subscribe(this, &MergeDeskView::FitViewport);
    FitViewport();
}

// The view is that of the tallest screen; a shorter one cuts off its top.
void MergeDeskView::FitViewport() {
    constexpr float Tallest = 21.0f / 9;
    const Vec2 screen = Display::ScreenSize();
    // On a 1080 x 2160 screen the height is 7/6 of the screen. In pixels it depends on the width
    // alone.
    _mergeGridCamera->Viewport = {{0, 0}, {1, Tallest * screen.x / screen.y}};
}

Vec3 MergeDeskView::CarryingPoint(Vec2 screenPoint) const {
    constexpr float Height = 16, LeastSlope = 0.1f;
    const Ray ray = _mergeGridCamera->ScreenPointToRay(screenPoint);
    // Follows the ray down to the carrying height. The slope limit keeps a level or rising ray
    // from dividing by zero or landing behind the camera.
    return ray.At((GetTransform().Position().y + Height - ray.Origin.y) / std::min(ray.Direction.y, -LeastSlope));
}

Vec2 MergeDeskView::ToScreen(const Transform& onDesk) const {
    return _mergeGridCamera->WorldToScreenPoint(onDesk.Position());
}

std::vector<Rect> MergeDeskView::CellAreas() const {
    std::vector<Rect> areas;
    if (!GetObject().IsActiveInHierarchy() || !_mergeGrid)
        return areas;
    const Vec2 half = MergeGridCell::Pitch / 2.0f;
    for (const MergeGridCell* cell : _mergeGrid->GetObject().GetComponentsInChildren<MergeGridCell>()) {
        const Vec3 middle = cell->GetTransform().Position();
        // The inverted start lets the first corner set both bounds. Four corners are needed
        // because perspective can skew the cell on the screen.
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Vec3 point =
                _mergeGridCamera->WorldToScreenPoint(middle + Vec3(corner.x * half.x, 0, corner.y * half.y));
            area = {glm::min(area.Min, Vec2(point)), glm::max(area.Max, Vec2(point))};
        }
        areas.push_back(area);
    }
    return areas;
}

} // namespace QuorvexGames::Valdrune
