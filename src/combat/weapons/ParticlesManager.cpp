/*
 * Looks up an effect's template by type in the master config and places a new instance of it in
 * the scene.
 */
#include "combat/weapons/ParticlesManager.h"

#include "data/config/ConfigManager.h"
#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

GameObject* ParticlesManager::Play(ParticlesType type, Vec3 position) const {
    const ParticlesUnit* unit = GetParticlesUnit(type);
    if (!unit || !unit->particlesTemplate)
        return nullptr;
    GameObject& effect = unit->particlesTemplate.Instantiate();
    effect.GetTransform().SetPosition(position);
    return &effect;
}

// The first entry of a type wins if there are duplicates. The pointer leads into the config's own
// list, so it holds only while that list is unchanged.
const ParticlesUnit* ParticlesManager::GetParticlesUnit(ParticlesType type) const {
    const auto& units = ConfigManager::Master()._configParticlesManager->particlesUnits;
    const auto found = std::ranges::find(units, type, &ParticlesUnit::particlesType);
    return found == units.end() ? nullptr : &*found;
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigParticlesManager)
