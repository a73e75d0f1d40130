/*
 * Declares two configurations without logic of their own: a list that pairs particle types with
 * templates, and the values for a camera that follows a target.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

// A new kind has to be added both here and to ENUM_NAMES, which lists the names separately.
enum class ParticlesType { None };
ENUM_NAMES(ParticlesType, None)

struct ParticlesUnit {
    ParticlesType particlesType = ParticlesType::None;
    Template<> particlesTemplate;

    RECORD(ParticlesUnit, (), particlesType, particlesTemplate)
};

class ConfigParticlesManager final : public ConfigAsset {
public:
    // Nothing here keeps a type from occurring twice, so a lookup has to settle which entry
    // counts.
    std::vector<ParticlesUnit> particlesUnits;

    RECORD(ConfigParticlesManager, (), particlesUnits)
};

class ConfigCameraManager final : public ConfigAsset {
public:
    bool followTarget = false;
    bool smooth = false;
    Vec3 offsetFromTarget;
    float offsetTargetForward = 0;
    float cameraMoveLerpSpeed = 5;

    RECORD(ConfigCameraManager, (), followTarget, smooth, offsetFromTarget, offsetTargetForward, cameraMoveLerpSpeed)
};

} // namespace QuorvexGames::Valdrune
