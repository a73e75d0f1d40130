#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "engine/scene/Template.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

enum class ParticlesType { None };
ENUM_NAMES(ParticlesType, None)

struct ParticlesUnit {
    ParticlesType particlesType = ParticlesType::None;
    Template<> particlesTemplate;

    RECORD(ParticlesUnit, (), particlesType, particlesTemplate)
};

class ConfigParticlesManager final : public ConfigAsset {
public:
    std::vector<ParticlesUnit> particlesUnits;

    RECORD(ConfigParticlesManager, (), particlesUnits)
};

/// Creates effects that are too rare for a pool.
class ParticlesManager final : public SceneSingleton<ParticlesManager> {
public:
    /// Null when the type has no template.
    GameObject* Play(ParticlesType type, Vec3 position) const;
    const ParticlesUnit* GetParticlesUnit(ParticlesType type) const;
};

} // namespace QuorvexGames::Valdrune
