/*
 * Chooses the camera position whose configured screen shape is nearest to the real one. Shapes are
 * compared as height divided by width, and the ratio texts are parsed anew at each lookup.
 */
#include "data/config/MergeScreenConfigs.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigMergeCameraPosition)
DEFINE_ASSET(QuorvexGames::Valdrune::MergeMenuViewConfig)

namespace QuorvexGames::Valdrune {

float MergeCameraPositionsData::Aspect() const {
    float height = 0, width = 0;
    char rest = 0;
    // Exactly two conversions must succeed: "16:9" gives 2, "16" gives 1, and "16:9x" gives 3
    // because %c catches the leftover. The width test keeps the division below from dividing by
    // zero.
    if (std::sscanf(_ratio.c_str(), "%f :%f %c", &height, &width, &rest) != 2 || width <= 0)
        Fail("_ratio: \"{}\" is not like \"16:9\"", _ratio);
    return height / width;
}

Vec3 ConfigMergeCameraPosition::GetCameraPosition(IVec2 screenSize) const {
    // Converted before dividing, as whole-number division would turn 1920 / 1080 into 1.
    const float aspect = float(screenSize.y) / float(screenSize.x);
    // A screen 1080 wide and 2340 high has 2.17, so "20:9" (2.22) beats "16:9" (1.78). On a tie
    // the earlier entry wins.
    const auto nearest = std::ranges::min_element(_mergeCameraPositionsDatas, {},
                                                  [&](const auto& entry) { return std::abs(entry.Aspect() - aspect); });
    // Only the position of the default entry is used here; its ratio plays no part in the choice.
    return (nearest == _mergeCameraPositionsDatas.end() ? _defaultCameraPositionData : *nearest)._cameraPosition;
}

} // namespace QuorvexGames::Valdrune
