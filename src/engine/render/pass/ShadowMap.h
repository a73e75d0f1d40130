#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gpu/Shader.h"

namespace QuorvexGames::Engine {

class DrawList;

/// The depth of a list's casters as the sun sees them, fitted to where their shadows can be seen.
class ShadowMap {
public:
    Mat4 WorldToMap; ///< Onto 0..1 on each axis.
    Vec2 Lift;       ///< How far off a surface, and towards the sun, to look so that the surface does not shade itself.

    /// Answers false, having drawn nothing, when no shadow can be seen. Leaves its own framebuffer bound.
    bool Draw(const DrawList& list, Renderer::Statistics& stats);
    void Bind(int unit) const;

private:
    void BindFramebuffer(int size);

    Shader _shader{"shadow"};
    GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer}, _depth{GpuHandle::Kind::Texture};
    int _size = 0;
};

} // namespace QuorvexGames::Engine
