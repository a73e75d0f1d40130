/*
 * Turns the layer names of a config into a mask and checks the firing order of the barrels when
 * asked.
 */
#include "combat/weapons/ConfigShootingMechanics.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

void NamedLayers::Serialize(Archive& archive) {
    Engine::Serialize(archive, Names);
    // Starts afresh, so that reading again leaves no layers from the names before.
    Mask = 0;
    for (const std::string& name : Names)
        Mask |= Layers::Bit(Layers::Named(name));
}

void ConfigGrenadeLauncherMechanic::Validate() const {
    // A set drops repeats: Left, Right, Left shrinks from three to two and fails. An empty order
    // passes.
    if (std::set(_gunsOrder.begin(), _gunsOrder.end()).size() != _gunsOrder.size())
        Fail("_gunsOrder names a barrel twice");
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigFlameThrowerMechanic)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigGrenadeLauncherMechanic)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigShootingMechanicReferences)
