#pragma once

#include "combat/Forward.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// Flashes a part when its robot is hit, at most once in a flash and the pause after it.
class Blink final : public Component {
public:
    void SetRenderers(std::vector<Ref<MeshRenderer>> renderers) { _renderers = std::move(renderers); }
    /// Takes the renderers' present materials as those to go back to.
    void InitMaterials();

    void Activate();
    void Deactivate();

private:
    Task<> Restore();
    void PutMaterialsBack();

    std::vector<Ref<MeshRenderer>> _renderers;
    std::vector<MaterialPtr> _materials;
    TaskHandle _restore; ///< A task, not a routine: the pieces of a dead robot must stop flashing too.
};

} // namespace QuorvexGames::Valdrune
