/*
 * Hands an object's mesh, placement and material to the draw list; without a mesh it submits
 * nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/model/Mesh.h"
#include "engine/render/pass/DrawList.h"

namespace QuorvexGames::Engine {

Material& MeshRenderer::OwnMaterial() {
    // The weak reference recognises the copy made earlier. If another material has been assigned
    // since, the test fails and that one is copied in turn.
    if (!SharedMaterial || SharedMaterial != _own.lock()) {
        SharedMaterial = SharedMaterial ? SharedMaterial->Copy() : std::make_shared<Material>();
        _own = SharedMaterial;
    }
    return *SharedMaterial;
}

Bounds MeshRenderer::LocalBounds() const {
    return SharedMesh ? SharedMesh->Box : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(LocalBounds(), GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (SharedMesh)
        list.AddMesh(*SharedMesh, GetTransform().LocalToWorld(), SharedMaterial.get(), Tint, CastsShadow, SortingOrder);
}

} // namespace QuorvexGames::Engine
