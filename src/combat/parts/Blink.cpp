/*
 * Swaps the renderers' materials for the damaged one and puts them back after a delay.
 * InitMaterials must run after SetRenderers and before the first Activate, because the saved
 * materials are matched to the renderers by index.
 */
#include "combat/parts/Blink.h"

#include "data/config/ConfigReferences.h"
#include "data/config/ConfigSettings.h"
#include "engine/render/MeshRenderer.h"

namespace QuorvexGames::Valdrune {

void Blink::InitMaterials() {
    _materials.clear();
    for (const Ref<MeshRenderer>& renderer : _renderers)
        _materials.push_back(renderer->SharedMaterial);
}

void Blink::Activate() {
    if (_restore.IsRunning())
        return;
    const MaterialPtr damaged = Material::Named(ConfigReferences::Instance()._materialDamaged);
    for (const Ref<MeshRenderer>& renderer : _renderers)
        renderer->SharedMaterial = damaged;
    _restore = Run(Restore());
}

void Blink::Deactivate() {
    if (!_restore.IsRunning())
        return;
    // Stopping the task also ends its cooldown, so the next Activate can flash at once. During the
    // cooldown the materials are already back, and restoring them again changes nothing.
    _restore.Stop();
    PutMaterialsBack();
}

Task<> Blink::Restore() {
    const ConfigSettings& settings = ConfigSettings::Instance();
    co_await Delay(settings._damageBlinkDuration);
    PutMaterialsBack();
    co_await Delay(settings._damageBlinkCooldown);
}

void Blink::PutMaterialsBack() {
    for (std::size_t i = 0; i < _materials.size(); ++i)
        _renderers[i]->SharedMaterial = _materials[i];
}

} // namespace QuorvexGames::Valdrune
