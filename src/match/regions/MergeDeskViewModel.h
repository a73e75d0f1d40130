/*
 * Colours the merge desk for a region by copying four colours from its settings into the tints of
 * the desk's materials.
 */
#pragma once

#include "hangar/merge/MergeDeskView.h"
#include "match/regions/RegionsConfig.h"

namespace QuorvexGames::Valdrune {

class MergeDeskViewModel {
public:
    MergeDeskViewModel(MergeDeskView& view, const RegionsConfig& regions) : _view(view), _regions(regions) {}

    void SetViewColors(int level) const {
        // A level without a region throws here, before any tint has changed, so the desk is not
        // left half recoloured.
        const DeskMaterialColors& colors = _regions.GetRegion(level)._deskMaterialColors;
        _view->MergeDeskSpriteMaterial->Tint = colors.MergeDeskSprite;
        _view->MergeDeskCenterMaterial->Tint = colors.MergeDeskCenter;
        _view->MergeCellActiveMaterial->Tint = colors.MergeCellActive;
        _view->MergeDeskInactiveMaterial->Tint = colors.MergeCellInactive;
    }

private:
    Ref<MergeDeskView> _view;
    const RegionsConfig& _regions;
};

} // namespace QuorvexGames::Valdrune
