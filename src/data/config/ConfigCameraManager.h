/*
 * Authored values for the camera's movement, as plain data without logic.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class ConfigCameraManager final : public ConfigAsset {
public:
    bool followTarget = false;
    bool smooth = false;
    Vec3 offsetFromTarget;
    float offsetTargetForward = 0;
    float cameraMoveLerpSpeed = 5;

    // Names every field above, so a new one has to be added here as well.
    RECORD(ConfigCameraManager, (), followTarget, smooth, offsetFromTarget, offsetTargetForward, cameraMoveLerpSpeed)
};

} // namespace QuorvexGames::Valdrune
