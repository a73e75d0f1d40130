#pragma once

#include "engine/render/pass/DrawList.h"
#include "engine/render/pass/ShadowMap.h"

namespace QuorvexGames::Engine {

/// Draws what one viewpoint sees: the shadow map, opaque meshes from near to far, then whatever is translucent from far
/// to near, with neighbouring quads of one texture in a single draw.
class ScenePass {
public:
    /// Answers the emptied list, to be filled before `Draw`.
    DrawList& Begin(const Viewpoint& viewpoint);
    void Draw(RenderTarget& target, Renderer::Statistics& stats);

    /// Premultiplied blending, depth tested but not written, no culling and no scissor.
    static void SetTranslucentState();

private:
    void DrawMesh(const DrawList::MeshItem& item, Renderer::Statistics& stats);
    Shader& UseMeshShader(bool patterned);
    void DrawTranslucent(Renderer::Statistics& stats);
    void DrawTranslucentMesh(const DrawList::MeshItem& item, Renderer::Statistics& stats);
    void UploadQuads();
    void DrawQuads(Texture* image, int first, int count, Renderer::Statistics& stats);

    DrawList _list;
    Mat4 _worldToClip;
    ShadowMap _shadows;
    bool _hasShadows = false;
    /// By whether there are shadows, and whether there is a pattern.
    Shader _meshShaders[2][2]{{Shader{"mesh"}, Shader{"mesh", {"PATTERN"}}},
                              {Shader{"mesh", {"SHADOW"}}, Shader{"mesh", {"SHADOW", "PATTERN"}}}};
    Shader* _current = nullptr; ///< The mesh shader in use, with this pass's light set.

    Shader _spriteShader{"sprite"};
    std::vector<SpriteQuad> _sortedQuads;
    GpuHandle _quadArray{GpuHandle::Kind::VertexArray};
    GpuHandle _quadVertices{GpuHandle::Kind::Buffer}, _quadIndices{GpuHandle::Kind::Buffer};
    std::size_t _indexedQuads = 0;
};

} // namespace QuorvexGames::Engine
