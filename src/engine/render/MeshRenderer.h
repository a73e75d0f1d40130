#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

namespace QuorvexGames::Engine {

class Mesh;

/// Draws a mesh at its object.
class MeshRenderer final : public Renderable {
public:
    std::shared_ptr<const Mesh> SharedMesh;
    MaterialPtr SharedMaterial; ///< None is the default material.
    Color Tint;                 ///< On top of the material's, for this object alone.
    bool CastsShadow = true;

    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, MaterialPtr material = {})
        : SharedMesh(std::move(mesh)), SharedMaterial(std::move(material)) {}

    /// Swaps the shared material for a copy that only this renderer uses, unless it has done so already.
    Material& OwnMaterial();
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    void Submit(DrawList& list) override;

private:
    std::weak_ptr<Material> _own;
};

} // namespace QuorvexGames::Engine
